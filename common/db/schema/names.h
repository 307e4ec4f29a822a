#pragma once

// The name of every stored table and field, written once: a misspelt name fails the build. The
// identifier is the stored spelling, case and all; SQLite compares names without case, the constants
// keep the spelling the schema defines (AtlD30's "SpanNo"). The lists are the schema's, checked
// against it by db_tests.
#include <QString>
#include <QStringView>

namespace dovrin::db {

/// A stored name: its text lies in the program's constant data, so a use allocates nothing and
/// needs no start-up order. It converts to QString, where field names and tables are taken today.
struct StoredName {
    const char16_t *text;
    qsizetype size;
    operator QString() const { return QString::fromRawData(reinterpret_cast<const QChar *>(text), size); }
    constexpr QStringView view() const { return QStringView(text, size); }
};

// Every field name of every file's tables, once per spelling.
// clang-format off
#define DOVRIN_STORED_COLUMNS(X) \
    X(Aantal) X(Aantplk) X(Adr1) X(Adr2) X(Adres1) X(Adres2) X(Afkort) X(Aflos) X(Afr) X(AfrP) X(AfrT) \
    X(Afstand) X(Agp) X(Aktief) X(Amp) X(AtItems) X(Athletes) X(B100) X(B200) X(B300) X(B400) X(Baan) \
    X(Backup) X(Been) X(Begin) X(Besk) X(Bestuurder) X(Bladsy) X(Bmid) X(Bnom) X(Bo) X(Bska) X(Bske) \
    X(Dae) X(Data) X(Datum) X(Datum2) X(Datum3) X(Draw) X(Draws) X(Eienaar) X(Eng) X(EngP) X(EngT) \
    X(Epos) X(Excel) X(F1) X(Fax) X(Font) X(GDatum) X(GItems) X(GJaar) X(Ges) X(Geslag) X(Groep) \
    X(Groepe) X(H1000m) X(H110) X(H1100m) X(H1200m) X(H1300m) X(H1400m) X(H1500m) X(H1600m) X(H1700m) \
    X(H1800m) X(H1900m) X(H200) X(H2000m) X(H300) X(H400) X(HE) X(HdElek) X(Help) X(Hoog) X(Hoogte) \
    X(ID) X(Import) X(Invoer) X(ItVerw) X(Ita) X(Ite) X(Item) X(Jaar) X(KA) X(KB) X(KC) X(KD) X(Klaar) \
    X(Kleure) X(Kontak) X(Links) X(MItems) X(Maks) X(MaxGrens) X(Metode) X(Min) X(MinGrens) X(Naam) \
    X(Nom) X(Nommer) X(Nommers) X(Nota) X(Noud) X(Onder) X(Opm) X(Opmerking) X(Orde) X(Oud) X(Outlook) \
    X(PB1) X(PB2) X(Pcode) X(Pkode) X(Plaas) X(Places) X(Plek) X(Pnt) X(Poging) X(Pos) X(Posisie) \
    X(Pres) X(Prog) X(ProgId) X(Punt) X(Punte) X(Reg) X(Regs) X(Rek) X(Rep) X(ResFmt) X(Rk) X(SH) \
    X(SItems) X(SM) X(Secs) X(Sel) X(Self) X(Simb) X(Span) X(SpanNo) X(Std) X(Stick) X(Sub) X(Sum) \
    X(System) X(TB) X(Taal) X(TabPnt) X(TabVerw) X(Tabel) X(Team) X(Tel) X(Telw) X(Times) X(Tipe) \
    X(Titel) X(Tnom) X(Tpnt) X(Tracks) X(Tvw) X(Tyd) X(UFvlak) X(Uvlak) X(VNommer) X(Van) X(Veld) \
    X(Verw) X(Vlak) X(Vrgee) X(WP) X(Wind) X(Word) X(Wydte) X(aVerw) X(xNTeam) X(xTeam)

// Every table of every file.
#define DOVRIN_STORED_TABLES(X) \
    X(AtlD00) X(AtlD03) X(AtlD08) X(AtlD09) X(AtlD10) X(AtlD11) X(AtlD14) X(AtlD15) X(AtlD18) X(AtlD19) \
    X(AtlD20) X(AtlD28) X(AtlD30) X(AtlD31) X(AtlD37) X(AtlD40) X(AtlD44) X(AtlD45) X(AtlD46) X(AtlD60) \
    X(AtlD61) X(AtlD65) X(AtlD66) X(AtlD80) X(AtlD81) X(AtlD95) X(Measure) X(Opsies) X(Paths) X(Prog) \
    X(ZAV00) X(ZAV01) X(ZAV02) X(ZAV03) X(ZAV04) X(ZAV05)
// clang-format on

#define DOVRIN_STORED_NAME(name) inline constexpr StoredName name{u"" #name, sizeof(u"" #name) / sizeof(char16_t) - 1};

namespace col {
DOVRIN_STORED_COLUMNS(DOVRIN_STORED_NAME)
}

namespace table {
DOVRIN_STORED_TABLES(DOVRIN_STORED_NAME)
}

#undef DOVRIN_STORED_NAME

} // namespace dovrin::db
