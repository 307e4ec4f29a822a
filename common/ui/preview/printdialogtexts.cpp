/*
 * Gives Qt's print dialog Afrikaans texts for as long as a PrintDialogLanguage object lives. Its
 * constructor installs a translator on the application and its destructor takes it away again; for
 * another language neither does anything. In between, Qt asks the translator for each text, naming
 * the context, and the context picks one of four fixed tables. The application must therefore
 * exist before such an object is made, and the object must outlive the dialog.
 */
#include "common/ui/preview/printdialogtexts.h"

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

namespace dovrin::ui {

namespace {

// The print dialog's texts as Qt gives them in English, by the context that asks for them.
const QHash<QString, QString> &afrikaans(QByteArrayView context)
{
    // Keys must equal Qt's English source text to the letter, with ampersands, dots and line
    // breaks; a text that differs is simply not found. The tables are static, so they are built
    // once, on the first call, and the returned references stay valid.
    static const QHash<QString, QString> dialog = {
        {u"Print"_qs, u"Druk"_qs},
        {u"&Print"_qs, u"&Druk"_qs},
        {u"&Options >>"_qs, u"&Opsies >>"_qs},
        {u"&Options <<"_qs, u"&Opsies <<"_qs},
        {u"All Pages"_qs, u"Alle bladsye"_qs},
        {u"Odd Pages"_qs, u"Onewe bladsye"_qs},
        {u"Even Pages"_qs, u"Ewe bladsye"_qs},
        {u"Local file"_qs, u"Plaaslike lêer"_qs},
        {u"Print to File (PDF)"_qs, u"Druk na lêer (PDF)"_qs},
        {u"Write PDF file"_qs, u"Skryf 'n PDF-lêer"_qs},
        {u"Print To File ..."_qs, u"Druk na lêer ..."_qs},
        {u"Automatic"_qs, u"Outomaties"_qs},
        {u"The 'From' value cannot be greater than the 'To' value."_qs,
         u"Die 'Van'-waarde kan nie groter as die 'Tot'-waarde wees nie."_qs},
        {u"%1 already exists.\nDo you want to overwrite it?"_qs, u"%1 bestaan reeds.\nWil u dit oorskryf?"_qs},
        {u"File %1 is not writable.\nPlease choose a different file name."_qs,
         u"Die lêer %1 kan nie geskryf word nie.\nKies 'n ander lêernaam."_qs},
        {u"%1 is a directory.\nPlease choose a different file name."_qs, u"%1 is 'n gids.\nKies 'n ander lêernaam."_qs},
        {u"OK"_qs, u"OK"_qs},
    };
    static const QHash<QString, QString> output = {
        {u"Copies"_qs, u"Afskrifte"_qs},
        {u"Copies:"_qs, u"Afskrifte:"_qs},
        {u"Collate"_qs, u"Sorteer"_qs},
        {u"Reverse"_qs, u"Omgekeerd"_qs},
        {u"Print range"_qs, u"Drukbestek"_qs},
        {u"Print all"_qs, u"Druk alles"_qs},
        {u"Pages from"_qs, u"Bladsye van"_qs},
        {u"to"_qs, u"tot"_qs},
        {u"Pages"_qs, u"Bladsye"_qs},
        {u"Current Page"_qs, u"Huidige bladsy"_qs},
        {u"Selection"_qs, u"Keuse"_qs},
        {u"Output Settings"_qs, u"Uitvoer"_qs},
        {u"Options"_qs, u"Opsies"_qs},
        {u"Color Mode"_qs, u"Kleur"_qs},
        {u"Color"_qs, u"Kleur"_qs},
        {u"Grayscale"_qs, u"Grys"_qs},
        {u"Double Sided Printing"_qs, u"Dubbelkantig druk"_qs},
        {u"Off"_qs, u"Af"_qs},
        {u"Long side binding"_qs, u"Bind aan die lang kant"_qs},
        {u"Short side binding"_qs, u"Bind aan die kort kant"_qs},
        {u"Page Set:"_qs, u"Bladsye:"_qs},
        {u"Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9."_qs,
         u"Noem bladsye of reekse, geskei deur kommas. 'n Reeks is twee getalle met 'n koppelteken tussen hulle. Byvoorbeeld: 3,5-7,9 druk bladsye 3, 5, 6, 7 en 9."_qs},
    };
    static const QHash<QString, QString> printer = {
        {u"Printer"_qs, u"Drukker"_qs},
        {u"&Name:"_qs, u"&Naam:"_qs},
        {u"P&roperties"_qs, u"&Eienskappe"_qs},
        {u"Location:"_qs, u"Plek:"_qs},
        {u"Preview"_qs, u"Voorskou"_qs},
        {u"Type:"_qs, u"Soort:"_qs},
        {u"Output &file:"_qs, u"Uitvoer&lêer:"_qs},
    };
    static const QHash<QString, QString> buttons = {
        {u"OK"_qs, u"OK"_qs},
        {u"Cancel"_qs, u"Kanselleer"_qs},
        {u"&Cancel"_qs, u"&Kanselleer"_qs},
    };
    // Any other context gets this empty table, so its texts are left to other translators or stay
    // as they are.
    static const QHash<QString, QString> none;
    if (context == "QPrintDialog")
        return dialog;
    if (context == "QPrintSettingsOutput")
        return output;
    if (context == "QPrintWidget")
        return printer;
    if (context == "QPlatformTheme")
        return buttons;
    return none;
}

class Afrikaans : public QTranslator {
public:
    // The base class counts a translator without loaded data as empty; this one has its texts in
    // code.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // "Location:" in QPrintWidget gives "Plek:". A missing text gives a null string, which Qt
        // takes as no translation and looks further.
        return afrikaans(QByteArrayView(context)).value(QString::fromUtf8(source));
    }
};

} // namespace

struct PrintDialogLanguage::Texts {
    Afrikaans translator;
};

PrintDialogLanguage::PrintDialogLanguage(Language language)
{
    // m_texts stays null here, which tells the destructor that nothing was installed.
    if (language != Language::Afrikaans)
        return;
    m_texts = std::make_unique<Texts>();
    // Qt asks the translator installed last first, so these texts go before those of earlier ones.
    QCoreApplication::installTranslator(&m_texts->translator);
}

PrintDialogLanguage::~PrintDialogLanguage()
{
    // Removed before m_texts frees it, so the application holds no pointer to a deleted
    // translator.
    if (m_texts)
        QCoreApplication::removeTranslator(&m_texts->translator);
}

} // namespace dovrin::ui
