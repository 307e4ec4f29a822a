#pragma once

#include "meeting/domain/excelcard.h"
#include "common/ui/formfwd.h"

#include <QGroupBox>

namespace dovrin::meeting {

/// "Excel Invoer": picks a filled-in Excel card, lists its rows and takes them into the capture page.
class ExcelImportPanel : public QGroupBox {
    Q_OBJECT
public:
    ExcelImportPanel(CaptureSession &session, QWidget *parent = nullptr);

    void retranslate(Language l);
    /// "Excel Invoer": the panel in its card view, the folder listed afresh.
    void open(const QString &folder);
    /// Lists the workbooks of a folder (.xls and .xlsx).
    void setFolder(const QString &folder);
    /// Reads a card (a file of the list was made current); a failure leaves everything as it was.
    bool readCard(const QString &path);
    const ExcelCard &card() const { return m_card; }

signals:
    /// The entry grid changed ("Lees in", "Lees Nuut").
    void entriesChanged();

private:
    void showCard();
    void showView(bool added);
    void register_();
    CaptureSession &m_session;
    ExcelCard m_card;
    Language m_language = Language::Afrikaans;
    QString m_folder;
    QLineEdit *m_folderBox = nullptr;
    QPushButton *m_chooseFolder = nullptr;
    QListWidget *m_files = nullptr;
    QLabel *m_item = nullptr;
    ui::Grid *m_drawn = nullptr, *m_added = nullptr;
    QPushButton *m_read = nullptr, *m_showAdded = nullptr, *m_cancel = nullptr, *m_back = nullptr, *m_readNew = nullptr;
};

} // namespace dovrin::meeting
