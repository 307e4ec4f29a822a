#pragma once

#include "programme/domain/generator.h"
#include "programme/domain/programmedata.h"
#include "programme/ui/pageparts.h"
#include "common/ui/formfwd.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace dovrin::programme {

/// The "Skep Program" / "Create Program" tab: the programme generator reads the entered items,
/// gives them heats and times and carries them over to the programme.
class GeneratorTab : public ProgrammePage {
    Q_OBJECT
public:
    /// `transferred`: called after "Dra oor" wrote the programme.
    GeneratorTab(ProgrammeData &data, std::function<Language()> language, std::function<void()> transferred,
                 QWidget *parent = nullptr);
    void retranslate();
    const ItemList &itemList() const { return m_itemList; }

    /// The generator buttons: Lees Items, Skraap Item, Skep Program, Dra oor, Begin skoon.
    void createProgramme(int index);

private:
    void showItemList();
    void showTemplate();
    void showLanguageCells();
    HeatSizes heatSizes() const;
    /// True, after saying so once, when the start time typed is no time of day; the box then has
    /// the focus with its text selected.
    bool refuseStartTime();

    std::function<void()> m_transferred;
    ItemList m_itemList;

    std::vector<QPushButton *> m_genButtons;
    QLabel *m_startLabel = nullptr;
    QLabel *m_relayNote = nullptr; ///< the generator leaves relays out, and says so
    QLineEdit *m_startTime = nullptr;
    QString m_startRefused; ///< the start time last refused aloud, so it is not said twice
    std::vector<QRadioButton *> m_bands;
    ui::Grid *m_template = nullptr; // object name "flxNitems"
    ui::Grid *m_items = nullptr;
    ui::Grid *m_heatSizes = nullptr; // object name "flxNBane"
    ui::Grid *m_order0 = nullptr, *m_order1 = nullptr, *m_fieldPoints = nullptr;
    QLabel *m_order0Label = nullptr, *m_order1Label = nullptr;
    std::vector<QCheckBox *> m_genOptions;
    QStringList m_templateGenders; ///< the template rows' stored letters, "S" or "D"
    QLabel *m_trackLabel = nullptr, *m_blockLabel = nullptr, *m_blocksLabel = nullptr;
    QLineEdit *m_trackMinutes = nullptr, *m_fieldBlock = nullptr, *m_blocks = nullptr;
};

} // namespace dovrin::programme
