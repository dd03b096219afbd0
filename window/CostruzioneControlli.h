#pragma once

#include <QString>

class QWidget;

namespace gridolo {

// The objectName of a control, "Label1_4" for element 4 of the array Label1.
QString nomeControllo(const char* nome, int elemento = -1);

// Puts every control of Form1's table into the client area, in its drawing order.
void creaControlli(QWidget& area);

} // namespace gridolo
