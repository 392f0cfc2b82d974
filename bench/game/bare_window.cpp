// The floor for a Chinese Qt window, for the start-up benchmark only: the same application
// set-up as the game (font substitutes, application font, Qt's Chinese translation) on the
// installed Song face, as any Chinese Qt program has it, not the game's built-in copy; and one
// window holding one Chinese label in the game's version font.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "ui/AppSetup.h"
#include "ui/Fonts.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  qubrix::ui::prepareApplication(application, qubrix::ui::BodyFace::Installed);
  QWidget window;
  window.setWindowTitle(QStringLiteral("数独"));
  auto* label = new QLabel(QStringLiteral("数独"), &window);
  label->setFont(qubrix::ui::toQFont(qubrix::ui::kVersionFont));
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(label);
  window.show();
  return application.exec();
}
