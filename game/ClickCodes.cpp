// The click sequence, the web buttons and the hidden codes (see ClickCodes.h).
#include "game/ClickCodes.h"

#include <string>

#include "engine/Transfer.h"
#include "game/QtText.h"
#include "game/Settings.h"
#include "game/StoreNotices.h"
#include "game/Texts.h"

namespace qubrix::game {

ClickCodes::ClickCodes(GameView& view, const store::LevelStore& store, Session& session, Editor& editor)
    : view_(view), store_(store), session_(session), state_(session.state()), editor_(editor) {}

void ClickCodes::clickLabel(char digit) { session_.appendClick(QLatin1Char(digit)); }

void ClickCodes::pressWebButton(int button) {
  // Keeps button - 1 inside the four entries of pages and the digit between 5 and 8.
  if (button < 1 || button > 4) return;
  // Built at the first press, not at start: the GBK encoder costs time and memory.
  if (!addresses_) addresses_ = webAddresses();
  // These point into addresses_, so it must be filled first; buttons 3 and 4 share the home page.
  const QString* pages[] = {&addresses_->firstProductSearch, &addresses_->secondProductSearch, &addresses_->homePage,
                            &addresses_->homePage};
  session_.appendClick(QLatin1Char(static_cast<char>('0' + button + 4)));
  view_.openWebAddress(*pages[button - 1]);
}

void ClickCodes::clickTitle() {
  session_.clearClicks();
  if (session_.editorMode()) editor_.blankBoard();
}

// Compares without emptying the sequence itself; a sequence that equals no code, even by one extra
// digit, switches editor mode off.
void ClickCodes::compareCodes() {
  const QString& sequence = state_.clickSequence;
  if (sequence == qtText(settings::kRevealCode)) {
    offerReveal();
  } else if (sequence == qtText(settings::kResetCode)) {
    offerReset();
  } else if (sequence == qtText(settings::kEditorCode)) {
    editor_.setEditorMode(true);
  } else {
    editor_.setEditorMode(false);
  }
}

void ClickCodes::offerReveal() {
  // A refusal leaves the sequence standing, so the next double-click asks again; after a reveal
  // the code must be clicked anew.
  if (!session_.notices().confirm(std::string(texts::kConfirmReveal), std::string(texts::kRevealTitle))) return;
  showSolution(session_.board(), session_.cells());
  session_.clearClicks();
}

void ClickCodes::offerReset() {
  if (!session_.notices().confirm(std::string(texts::kConfirmReset), {}, Stakes::destructive)) return;
  // The store's result goes to tellUnstored with the text for a failed reset; the sequence is
  // kept.
  tellUnstored(session_.notices(), store_.resetProgress(), texts::kProgressNotReset);
}

}  // namespace qubrix::game
