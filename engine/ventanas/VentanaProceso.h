// VentanaProceso, the base of the modal windows of long engine runs (the
// reduction and the optimizer): a grid of title / bold value rows that starts
// with the guarantee ("Tipo :"), the size ("Apuestas :") and the price
// ("Precio :") of the best system, the progress bar with the stop image
// cmdDETENER, a run that keeps its failure to throw it again outside the
// window's event loop, and the user's close from the title bar refused while
// the run goes on; Escape then stops the run, as cmdDETENER does.
#pragma once

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>
#include <functional>

#include "core/Idioma.h"
#include "core/Plataforma.h"
#include "engine/ObservadorReduccion.h"

namespace zorvandia {

class BarraProgreso;

class VentanaProceso : public QDialog, public ObservadorReduccion {
    Q_OBJECT
  public:
    // The failure of the last run, thrown again here (nothing without one).
    void RelanzarFallo() const;
    bool EnMarcha() const { return enMarcha_; }
    // The stop request, as cmdDETENER makes it.
    void Detener() { detener_ = true; }

    // Observer: the bar follows the progress; every stop check yields first.
    void Progreso(int32_t porcentaje) override;
    bool Detenido() override;

  protected:
    // The window named `nombre` with its first three rows.
    VentanaProceso(Plataforma& plataforma, const QString& nombre, QWidget* padre);

    // Adds a row: a new label `nombreTitulo`, then `valor` in bold.
    void Fila(QLabel*& titulo, const QString& nombreTitulo, QWidget* valor);
    // A new value label named `nombre` in a new row.
    QLabel* FilaEtiqueta(QLabel*& titulo, const QString& nombreTitulo, const QString& nombre,
                         const QString& texto = {});
    // Puts the rows, then the progress bar with cmdDETENER, into the window's
    // layout; what follows goes under them.
    void CerrarFilas();
    // "Tipo :", "Apuestas :", "Precio :" and the stop tooltip in the language.
    void TextosComunes(Idioma idioma);
    // Runs the job: the stop request cleared, the close refused meanwhile, a
    // failure kept, the bar back at 0 afterwards.
    void Correr(const std::function<void()>& trabajo);

    void closeEvent(QCloseEvent* evento) override;
    void reject() override;
    // On every show Tab takes the reading order and the stop image its
    // accessible texts.
    bool event(QEvent* evento) override;

    Plataforma& plataforma_;
    QVBoxLayout* capa_;
    QLabel* lblTitTipo = nullptr;
    QLabel* lblTipo = nullptr;
    QLabel* lblTitApuestas = nullptr;
    QLabel* lblApuestasVP = nullptr;
    QLabel* lblTitPrecio = nullptr;
    QLabel* lblPrecioVP = nullptr;
    BarraProgreso* picFondoProgressBar = nullptr;
    QToolButton* cmdDETENER = nullptr;

  private:
    QGridLayout* rejilla_;
    bool enMarcha_ = false;
    bool detener_ = false;
    std::exception_ptr fallo_;
    Idioma idioma_ = Idioma::Espanol;
};

}  // namespace zorvandia
