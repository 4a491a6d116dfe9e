/*
 * Keeps the file types as static state. _Initialize must run before the accessors return anything,
 * and each accessor returns its value by copy.
 */
#pragma once

#include "platform/FileType.h"

#include <QList>

#include <optional>

// The application's file types.
class FileTypes
{
public:
    static void _Initialize();

    static std::optional<FileType> ApplicationBinary();
    static std::optional<FileType> QrvlBinary();
    static QList<FileType> AllFileTypes();

private:
    static FileType make(const QString &name);

    static inline std::optional<FileType> mApplicationBinary;
    static inline std::optional<FileType> mQrvlBinary;
    static inline QList<FileType> pAllFileTypes;
};
