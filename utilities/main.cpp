#include "common/ui/messages.h"
#include "utilities/ui/utilitiesform.h"
#include "common/ui/moduleapp.h"

int main(int argc, char **argv)
{
    return dovrin::ui::runProgram(argc, argv, QStringLiteral("ZAV6"),
                                  [](const dovrin::ui::ModuleStart &start) -> QWidget * {
                                      auto *form = new dovrin::utilities::UtilitiesForm(start);
                                      // Without its files the program cannot work: say which is missing, then end.
                                      if (!form->activate()) {
                                          dovrin::ui::showError(nullptr, start.language, *form->data().problem());
                                          delete form;
                                          return nullptr;
                                      }
                                      return form;
                                  });
}
