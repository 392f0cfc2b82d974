// What the application needs before the window is built: font substitutes for the design's
// Chinese fonts, an application font with Chinese glyphs, and Qt's own Chinese translation of
// its dialog buttons and context menus.
// Words: the built-in Song face is the game's own copy of SungtiL GB, the installed one the
// system's file.
#pragma once

class QApplication;

namespace qubrix::ui {

enum class BodyFace { BuiltIn, Installed };

// The translator it installs lives as long as the application.
void prepareApplication(QApplication& app, BodyFace body = BodyFace::BuiltIn);

}  // namespace qubrix::ui
