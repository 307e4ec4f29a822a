/*
 * Shows a file or folder dialog in the form's language and hands back the chosen path. The three
 * public functions pass their modes to choose, which puts the Afrikaans texts in place, builds the
 * dialog and leaves it to run to pick the platform's dialog or Qt's. The translator is installed
 * application-wide, so its lifetime is tied to the call: it must be there before the dialog is
 * built and stay until the dialog is gone.
 */
#include "common/ui/filedialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QHash>
#include <QLocale>
#include <QTranslator>

namespace dovrin::ui {

namespace {

// Qt's file dialog and its file list in Afrikaans; the texts as Qt gives them in English.
const QHash<QString, QString> &afrikaans()
{
    // A key must match Qt's source text to the letter, ampersands and line breaks included:
    // "&Open" and "Open" are separate entries. A text that is not listed yields a null string, on
    // which Qt goes on to other translators and at last to the English.
    static const QHash<QString, QString> texts = {
        {u"Look in:"_qs, u"Kyk in:"_qs},
        {u"File &name:"_qs, u"Lêer&naam:"_qs},
        {u"Directory:"_qs, u"Gids:"_qs},
        {u"Files of type:"_qs, u"Lêertipe:"_qs},
        {u"&Open"_qs, u"&Oop"_qs},
        {u"&Save"_qs, u"&Stoor"_qs},
        {u"&Choose"_qs, u"&Kies"_qs},
        {u"Open"_qs, u"Oop"_qs},
        {u"Save"_qs, u"Stoor"_qs},
        {u"Cancel"_qs, u"Kanselleer"_qs},
        {u"&Cancel"_qs, u"&Kanselleer"_qs},
        {u"Back"_qs, u"Terug"_qs},
        {u"Forward"_qs, u"Vorentoe"_qs},
        {u"Parent Directory"_qs, u"Gids hoër op"_qs},
        {u"Create New Folder"_qs, u"Skep 'n nuwe gids"_qs},
        {u"New Folder"_qs, u"Nuwe gids"_qs},
        {u"&New Folder"_qs, u"&Nuwe gids"_qs},
        {u"List View"_qs, u"Lys"_qs},
        {u"Detail View"_qs, u"Besonderhede"_qs},
        {u"Sidebar"_qs, u"Kantbalk"_qs},
        {u"Recent Places"_qs, u"Onlangse plekke"_qs},
        {u"Computer"_qs, u"Rekenaar"_qs},
        {u"&Rename"_qs, u"&Hernoem"_qs},
        {u"&Delete"_qs, u"&Skrap"_qs},
        {u"Show &hidden files"_qs, u"Wys &versteekte lêers"_qs},
        {u"All Files (*)"_qs, u"Alle lêers (*)"_qs},
        {u"Name"_qs, u"Naam"_qs},
        {u"Size"_qs, u"Grootte"_qs},
        {u"Type"_qs, u"Tipe"_qs},
        {u"Date Modified"_qs, u"Datum gewysig"_qs},
        {u"Find Directory"_qs, u"Soek gids"_qs},
        {u"Save As"_qs, u"Stoor as"_qs},
        {u"%1 already exists.\nDo you want to replace it?"_qs, u"%1 bestaan reeds.\nWil u dit vervang?"_qs},
        {u"%1\nFile not found.\nPlease verify the correct file name was given."_qs,
         u"%1\nDie lêer is nie gevind nie.\nKyk of die lêernaam reg is."_qs},
        {u"%1\nDirectory not found.\nPlease verify the correct directory name was given."_qs,
         u"%1\nDie gids is nie gevind nie.\nKyk of die gidsnaam reg is."_qs},
        {u"Are you sure you want to delete '%1'?"_qs, u"Is u seker dat u '%1' wil skrap?"_qs},
        {u"'%1' is write protected.\nDo you want to delete it anyway?"_qs,
         u"'%1' is teen skryf beskerm.\nWil u dit tog skrap?"_qs},
        {u"Could not delete directory."_qs, u"Die gids kon nie geskrap word nie."_qs},
    };
    return texts;
}

class DialogTexts : public QTranslator {
public:
    // No translation file is loaded, so the base class would report itself as empty.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        const QByteArrayView c(context);
        // Other contexts are turned away, so an "Open" or "Name" translated elsewhere in the
        // program is not changed while the dialog is up.
        if (c != "QFileDialog" && c != "QFileSystemModel" && c != "QPlatformTheme")
            return {};
        return afrikaans().value(QString::fromUtf8(source));
    }
};

bool platformSpeaks(Language language)
{
    const QLocale::Language system = QLocale::system().language();
    // Only the language counts, not the country. On a German system this is false for both form
    // languages.
    return language == Language::Afrikaans ? system == QLocale::Afrikaans : system == QLocale::English;
}

QString run(QFileDialog &dialog, Language language)
{
    const auto t = [language](const char16_t *af, const char16_t *en) { return dovrin::tr(language, af, en); };
    // A native dialog takes its texts from the platform, out of the translator's reach, so it is
    // given up when the languages differ.
    if (!platformSpeaks(language))
        dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setLabelText(QFileDialog::Reject, t(u"Kanselleer", u"Cancel"));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // With an empty list value(0) gives an empty text, the same answer as a cancel.
    return dialog.selectedFiles().value(0);
}

// The translation is in place while the dialog is made and shown, and only then.
struct Translated {
    explicit Translated(Language language)
    {
        if (language == Language::Afrikaans)
            QCoreApplication::installTranslator(&texts);
    }
    // Removing a translator that was not installed does nothing, so the English case needs no
    // check here.
    ~Translated() { QCoreApplication::removeTranslator(&texts); }
    DialogTexts texts;
};

QString choose(QWidget *parent, Language language, const QString &caption, const QString &start, const QString &filter,
               QFileDialog::AcceptMode accept, QFileDialog::FileMode mode)
{
    // Declared before the dialog and therefore destroyed after it: the dialog takes its texts
    // while being built and may ask for more while open.
    Translated translated(language);
    QFileDialog dialog(parent, caption, start, filter);
    dialog.setAcceptMode(accept);
    dialog.setFileMode(mode);
    if (mode == QFileDialog::Directory)
        dialog.setOption(QFileDialog::ShowDirsOnly);
    return run(dialog, language);
}

} // namespace

QString chooseOpenFile(QWidget *parent, Language language, const QString &caption, const QString &folder,
                       const QString &filter)
{
    return choose(parent, language, caption, folder, filter, QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
}

QString chooseSaveFile(QWidget *parent, Language language, const QString &caption, const QString &suggested,
                       const QString &filter)
{
    // AnyFile accepts a name that does not exist yet, which ExistingFile would refuse.
    return choose(parent, language, caption, suggested, filter, QFileDialog::AcceptSave, QFileDialog::AnyFile);
}

QString chooseFolder(QWidget *parent, Language language, const QString &caption, const QString &folder)
{
    return choose(parent, language, caption, folder, {}, QFileDialog::AcceptOpen, QFileDialog::Directory);
}

} // namespace dovrin::ui
