#include "bilingualform.h"

#include <QApplication>
#include <QCloseEvent>

namespace dovrin::ui {

BilingualForm::BilingualForm(Language language, QWidget *parent) : QWidget(parent), m_language(language) {}

void BilingualForm::setLanguage(Language language)
{
    m_language = language;
    retranslate();
    emit languageChanged(language);
}

void BilingualForm::endProgram() { QCoreApplication::exit(0); }

void BilingualForm::closeEvent(QCloseEvent *event)
{
    event->accept();
    endProgram();
}

} // namespace dovrin::ui
