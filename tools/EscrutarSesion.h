// What the checker window does, without the window: the check set's source
// (the final system or a bet file), loading it into Estado::ApuestasEscrutar,
// scoring against the grid's marks, the summary text, the page shown, and
// emptying the tables on close. The window reads the grid, calls these steps
// and paints the results.
#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/Estado.h"
#include "core/Plataforma.h"
#include "tools/Escrutar.h"
#include "tools/EscrutarCombinacion.h"
#include "tools/EscrutarPaginas.h"

namespace zorvandia {

class SesionEscrutar {
  public:
    SesionEscrutar(Estado& estado, Plataforma& plataforma, QLocale locale);

    // Activation with N final bet lines (0 without a final system): in the
    // current-combination mode with N >= 1 the final system is loaded;
    // otherwise the session switches to file mode for good (optModo(0)
    // disabled). Scoring follows in both cases.
    void Activar(int32_t apuestasFinales);

    // optModo(0) (true) or optModo(1): the source changes and the count is
    // reset. Choosing the mode already in force changes nothing (a click on
    // the checked button keeps the imported bets); true when the mode changed.
    bool CambiarModo(bool actual);

    // Imports a bet file with stars (the import shows its own messages); the
    // file's bets become the check set. Returns the number of bets.
    int32_t ImportarFichero(const QString& ruta, const std::function<void(int32_t)>& progreso = {});

    // Reads the marks into CombinacionGanadora and scores. False, after
    // Msj::EscrutarCincoYDos, when the marks are refused: the previous results stay.
    bool EscrutarMarcas(const MarcasNumeros& numeros, const MarcasEstrellas& estrellas,
                        const std::function<void()>& ceder = {});

    // Page k of the last scoring (BoletoActual becomes k).
    PaginaBoletos MostrarBoleto(int32_t k);
    int32_t Paginas() const { return NumeroBoletos(Apuestas()); }

    // Closing: the check set, the file's bets and the hits are emptied.
    void Cerrar();

    int32_t Apuestas() const { return NumFilas(estado_.ApuestasEscrutar); }
    bool ModoActual() const { return modoActual_; }
    bool ActualPermitido() const { return actualPermitido_; }
    int32_t ApuestasFinales() const { return apuestasFinales_; }
    int32_t ApuestasDelFichero() const { return NumFilas(ApuestasFichero); }
    const QString& TextoPremios() const { return textoPremios_; }
    int32_t BoletoActual() const { return boleto_; }
    const Escrutinio& Resultado() const { return escrutinio_; }

    std::vector<uint8_t> ApuestasFichero;  // the bets read from the last file

  private:
    void Cargar();

    Estado& estado_;
    Plataforma& plataforma_;
    QLocale locale_;
    bool modoActual_ = true;
    bool actualPermitido_ = true;
    int32_t apuestasFinales_ = 0;
    Escrutinio escrutinio_;
    QString textoPremios_;
    int32_t boleto_ = 1;
};

}  // namespace zorvandia
