#pragma once

class QWidget;

namespace gridolo {

// Gives the controls of Form1's client area their Italian names for screen readers. A
// board cell is named by its place and says "nascosto" instead of its value while a cover
// lies on it, so this is called again whenever the board or the covers change.
void aggiornaNomiAccessibili(QWidget& area);

} // namespace gridolo
