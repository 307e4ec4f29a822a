#pragma once

#include "common/core/language.h"
#include "launcher/domain/owner.h"

#include <QGroupBox>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace dovrin::launcher::ui {

/// The own-data frame: the owner's display name and contact data.
class OwnDataFrame : public QGroupBox {
    Q_OBJECT
public:
    OwnDataFrame(const QString &programFolder, Language language, QWidget *parent = nullptr);
    void setLanguage(Language language);

    /// LoadOwnData: fills the boxes from the owner record, the name box from the name in use.
    /// False (after a message) when the record cannot be read.
    bool load(const QString &ownerName);
    void save();
    void cancel();
    /// True while a box differs from what was loaded.
    bool hasUnsavedEdits() const;

signals:
    /// The owner's display name was saved; the owner label takes it at the next activation.
    void ownerNameSaved(const QString &name);
    void closed();

private:
    static constexpr int kBoxes = 10;
    QString m_programFolder;
    Language m_language;
    std::array<QLineEdit *, kBoxes> m_boxes{};
    std::array<QString, kBoxes> m_loaded;
    std::array<QLabel *, 8> m_labels{};
    QLabel *m_heading;
    QPushButton *m_save, *m_cancel;

    QString t(const char16_t *af, const char16_t *en) const { return dovrin::tr(m_language, af, en); }
    void retranslate();
    void close();
};

} // namespace dovrin::launcher::ui
