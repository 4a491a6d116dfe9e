#pragma once

#include <QString>

#include <functional>

class Picture;
class QWidget;

// The dialog that exports a picture to a file the user chooses: PNG unless the user
// picks another format. Tests answer the file question through a hook, so no dialog shows.
namespace PictureExportDialog {

// False when there is no picture, when the user cancels or when the file cannot be written.
bool run(const Picture *picture, QWidget *parent = nullptr);

// Gives the chosen file instead of asking; an empty name stands for a cancel.
// An empty hook brings back the real dialog.
void setHook(std::function<QString()> chooseFile);

}
