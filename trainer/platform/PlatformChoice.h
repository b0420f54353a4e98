#pragma once

namespace fingrel {

// Asks Qt for its X11 platform unless QT_QPA_PLATFORM names one already: the
// trainer switches keyboard layouts and makes synthetic clicks, which only X11
// allows. On a Wayland desktop the trainer thus runs on XWayland; where no X
// server can be reached at all Qt falls back to Wayland, and the trainer maps
// characters itself as it does wherever the layout cannot be switched.
// Call before the application object is made.
void preferX11Platform();

} // namespace fingrel
