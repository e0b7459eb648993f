// Pieces shared by the windows of long engine runs (the reduction and the
// optimizer): a title / bold value row of their grid, the progress bar with
// the stop image cmdDETENER, and the captions both windows show alike.
#pragma once

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <cstdint>
#include <functional>

namespace zorvandia {

class BarraProgreso;

// Adds a row to the grid: a new label `nombreTitulo`, then `valor` in bold.
void FilaProceso(QWidget* padre, QGridLayout* rejilla, QLabel*& titulo, QWidget* valor,
                 const QString& nombreTitulo);

// The progress bar picFondoProgressBar (at 0 %) and the stop image; a click on
// the image runs `alDetener`.
QHBoxLayout* CrearPieProceso(QWidget* padre, BarraProgreso*& barra, QToolButton*& detener,
                             std::function<void()> alDetener);

// "Tipo :", "Apuestas :", "Precio :" and the stop tooltip in the language.
void TextosComunesProceso(int16_t idioma, QLabel* tipo, QLabel* apuestas, QLabel* precio,
                          QToolButton* detener);

}  // namespace zorvandia
