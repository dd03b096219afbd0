#include "window/Etichetta.h"

namespace gridolo {

Etichetta::Etichetta(bool siAdatta, QWidget* parent) : QLabel(parent), siAdatta_(siAdatta) {
    // A fixed caption wraps its words inside its own width; a self-sizing one never does.
    setWordWrap(!siAdatta);
}

void Etichetta::scrivi(const QString& testo) {
    setText(testo);
    if (siAdatta_) {
        adjustSize();
    }
}

} // namespace gridolo
