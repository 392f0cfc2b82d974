// What the application needs before the window is built: font substitutes for the design's
// Chinese fonts, an application font with Chinese glyphs, and Qt's own Chinese translation of
// its dialog buttons and context menus.
#pragma once

class QApplication;

namespace qubrix::ui {

// The translator it installs lives as long as the application.
void prepareApplication(QApplication& app);

}  // namespace qubrix::ui
