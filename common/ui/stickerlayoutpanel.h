#pragma once

#include "common/core/language.h"
#include "common/meet/stickerlayout.h"
#include "common/meet/stickersheet.h"

#include <QWidget>

#include <array>
#include <functional>

class QGroupBox;
class QHBoxLayout;
class QPushButton;

namespace dovrin::db {
class Database;
}

namespace dovrin::ui {

class Grid;

/// The schematic of six stickers on the layout's own scale.
class StickerSketch : public QWidget {
public:
    explicit StickerSketch(QWidget *parent);
    void setBoxes(const std::array<meet::PreviewBox, 6> &boxes);
    const std::array<meet::PreviewBox, 6> &boxes() const { return m_boxes; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    std::array<meet::PreviewBox, 6> m_boxes{};
};

/// The sticker athlete grid of both programs: name, gender and age, the mark, and the
/// hidden number and position; a click or Space on a row asks for its mark to be toggled.
Grid *newStickerAthleteGrid(QWidget *parent, const std::function<void(int row)> &toggle);

/// The sticker sheet layout of Measure (Kvd10.mdb) as both programs edit it: a grid of nine values,
/// corrected and sketched beside it after every edit, and saved as changed fields.
class StickerLayoutPanel : public QWidget {
    Q_OBJECT
public:
    /// Caption and unit of a grid row, Afrikaans and English.
    struct RowCaption {
        const char16_t *af, *en, *unitAf, *unitEn;
    };
    using Captions = std::array<RowCaption, meet::LayoutRowCount>;

    StickerLayoutPanel(std::function<Language()> language, QWidget *parent = nullptr);

    /// The program's own row captions and frame title, in the form's language.
    void retranslate(const Captions &rows, const QString &frameTitle, const QString &accessibleName);
    /// A button row between the grid and the sketch.
    void addButton(QPushButton *button);

    /// Fills the grid from the first Measure record and corrects and sketches it.
    void load(db::Database *kvd10);
    meet::LayoutTexts texts() const;
    void setTexts(const meet::LayoutTexts &texts);
    /// Corrects the grid's values in place and redraws the sketch.
    void layoutStickerGrid();
    /// The grid's values, corrected first.
    meet::LabelLayout layout();
    /// Writes the corrected values as changed fields (a missing record is added). False when
    /// nothing was saved; failures are reported.
    bool save(db::Database *kvd10);
    /// The grid holds values other than the stored ones.
    bool dirty() const;
    /// Puts the stored layout back into the grid.
    void discardEdits();

    Grid *grid() const { return m_grid; }
    QGroupBox *frame() const { return m_frame; }
    StickerSketch *sketch() const { return m_sketch; }

private:
    std::function<Language()> m_language;
    meet::StoredLayout m_stored;
    bool m_loaded = false;
    bool m_correcting = false;
    Grid *m_grid;
    QGroupBox *m_frame;
    StickerSketch *m_sketch;
    QHBoxLayout *m_buttons;
};

} // namespace dovrin::ui
