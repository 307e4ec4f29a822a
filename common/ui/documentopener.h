#pragma once

#include <QString>

#include <functional>

namespace dovrin::ui {

/// The word processor named in Paths, as a program of this system can start it.
struct WordProcessor {
    enum class Kind {
        Desktop, ///< no program named, or a Windows name ("Winword.exe"): the desktop's opener
        Program, ///< the named program file exists
        Missing, ///< a program is named that is not there
    };
    Kind kind = Kind::Desktop;
    QString program;
};

/// Decides how documents are opened from the folder and program file of Paths.
WordProcessor findWordProcessor(const QString &folder, const QString &programFile);

/// Opens a document: the program is started with the document as its one argument (no command
/// line is composed), or the desktop's opener is asked. False when nothing could be started.
bool openDocument(const WordProcessor &wp, const QString &document);

} // namespace dovrin::ui
