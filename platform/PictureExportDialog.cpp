/*
 * Saves a picture's composited image to a file named either by a hook set through setHook or by a
 * save dialog offering PNG, JPEG and BMP. The hook is a function-local static shared by setHook
 * and run; while it holds a function, run never shows the dialog.
 */
#include "platform/PictureExportDialog.h"

#include "platform/Picture.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>

namespace PictureExportDialog {

namespace {
std::function<QString()> &hook()
{
    static std::function<QString()> current;
    return current;
}

struct Format
{
    const char *filter;
    const char *suffix;
};
const Format Formats[] = {
    {"PNG image (*.png)", "png"},
    {"JPEG image (*.jpg *.jpeg)", "jpg"},
    {"BMP image (*.bmp)", "bmp"},
};

QString askForFile(QWidget *parent)
{
    QFileDialog dialog(parent, QObject::tr("Export Picture"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList filters;
    for (const Format &format : Formats)
        filters.append(QString::fromLatin1(format.filter));
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(QString::fromLatin1(Formats[0].suffix));
    // The filters list is built from Formats in the same order, so a filter's index picks its
    // suffix: choosing the JPEG filter makes a name typed without a suffix end in jpg.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, filters](const QString &filter) {
        const qsizetype index = filters.indexOf(filter);
        if (index >= 0)
            dialog.setDefaultSuffix(QString::fromLatin1(Formats[index].suffix));
    });
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}
}

void setHook(std::function<QString()> chooseFile)
{
    hook() = std::move(chooseFile);
}

bool run(const Picture *picture, QWidget *parent)
{
    if (!picture || picture->isNull())
        return false;
    const QString file = hook() ? hook()() : askForFile(parent);
    if (file.isEmpty())
        return false;
    const bool knownSuffix =
        QImageWriter::supportedImageFormats().contains(QFileInfo(file).suffix().toLower().toLatin1());
    // A null format lets QImage choose by the suffix; a suffix the writer does not know, or none
    // at all, is written as PNG.
    return picture->composited().save(file, knownSuffix ? nullptr : "PNG");
}

}
