#pragma once

namespace pelvaro {

class BasePanel;
class Driver;

/// Plays by tapping for that long, or until the city is complete: follows the intro and the tutorial, buys
/// the cheapest upgrade, claims level-ups, and closes popups and ads. It takes no video, pack or prestige.
void Autoplay(Driver& driver, double seconds);

/// At most one tap of `Autoplay`, also when the city is complete.
void TakeBotTurn(Driver& driver);

/// The open panel that is drawn last, or null.
BasePanel* ForemostPanel();

}  // namespace pelvaro
