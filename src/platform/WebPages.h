#pragma once

// The web view that shows hint pages (Qt WebView over WebEngine) must be set
// up before the QGuiApplication is made.
namespace WebPages {

// Call first thing in main(). As root, the engine's sandbox cannot start, so
// it is switched off there unless the environment already says otherwise.
void prepare();

} // namespace WebPages
