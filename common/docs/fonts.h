#pragma once

#include <QFont>
#include <QString>

namespace dovrin::docs {

/// A font as documents name it: the Windows face name the suite has always used, so that the
/// saved word-processor file names the faces Word knows; drawing maps it to a local face.
struct FontSpec {
    QString name = QStringLiteral("Arial");
    double size = 10; ///< points
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const FontSpec &) const = default;
};

/// The installed face with the same metrics as a Windows face: Arial, MS Sans Serif -> Liberation
/// Sans; Times New Roman -> Liberation Serif; Courier New -> Liberation Mono; Arial Narrow ->
/// Liberation Sans Narrow; Verdana, Tahoma -> DejaVu Sans; Calibri -> Carlito. Other names are kept.
QString localFamily(const QString &windowsName);

/// Lets widgets that ask for a Windows face get its local twin (QFont substitutions); once per program.
void installFontSubstitutes();

/// Fonts need a QGuiApplication. A program has one; where none exists yet (a test of a document
/// builder) this makes an offscreen one. Called by everything here that measures or draws text.
void ensureFontSupport();

/// The font for layout and drawing in twips: its pixel size is the point size times 20, so
/// measures come out in twips whatever the device.
QFont layoutFont(const FontSpec &font);

/// Line metrics of a font in twips, cached.
struct LineMetrics {
    double ascent = 0;
    double descent = 0;
    double lineSpacing = 0;
};
LineMetrics lineMetrics(const FontSpec &font);
/// The advance width of a text in twips.
double textWidth(const FontSpec &font, const QString &text);

} // namespace dovrin::docs
