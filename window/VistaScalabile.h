// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QScrollArea>

namespace gridolo {

// Holds the client area and scales its whole design: by the window's zoom steps, with
// scroll bars where it outgrows the window, or, filling the screen, to the largest size
// that fits, centred. At zoom 1 the area sits in the top-left corner as designed.
class VistaScalabile final : public QScrollArea {
    Q_OBJECT
public:
    VistaScalabile(QWidget* area, QWidget* parent);

    QWidget& area() const { return *widget(); }
    double scala() const { return scala_; }
    double zoom() const { return zoom_; }

    void ingrandisci();
    void rimpicciolisci();
    void dimensioneNormale();
    // Filling the screen, the design fits the view whatever the zoom; the zoom comes back
    // after.
    void adattaAllaVista(bool adatta);

signals:
    // The controls are at their table's places at the new scale.
    void scalata();

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    void applica(double zoom);
    void porta(double scala);

    double zoom_ = 1;
    double scala_ = 1;
    bool adatta_ = false;
};

} // namespace gridolo
