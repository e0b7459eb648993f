// What the algebra window does, without the window: two loaded systems, the
// chosen operation, order and star rule, the marked result stars and the
// last result. Loading, clearing a system or choosing another operation drops
// the result, so a save always needs a new run. The result keeps the star
// rule it was computed with: changing the rule afterwards changes neither
// what the box shows nor what a save writes.
#pragma once

#include <QLocale>
#include <QString>
#include <array>
#include <functional>

#include "core/Idioma.h"
#include "files/DialogosFichero.h"
#include "files/ListadoApuestas.h"
#include "tools/Algebra.h"
#include "tools/AlgebraCarga.h"

namespace zorvandia {

// How many result bets the results box lists.
inline constexpr int32_t kApuestasMostradas = 1000;

class SesionAlgebra {
  public:
    std::array<SistemaCargado, 2> sistemas;
    std::array<QString, 2> rutas;  // the loaded files, empty when none
    OperacionAlgebra operacion = OperacionAlgebra::Ordenar;
    bool descendente = false;
    ReglaEstrellas regla = ReglaEstrellas::DosFijas;
    MarcasEstrellas estrellasResultado{0b11};  // stars 1 and 2 at start

    // Loads system i (0 or 1) from the file; a failed import leaves it empty.
    // Returns the count loaded.
    int32_t Cargar(int i, const QString& ruta, bool conEstrellas, Idioma idioma,
                   Plataforma& plataforma, const std::function<void(int32_t)>& progreso = {});
    void Limpiar(int i);
    void ElegirOperacion(OperacionAlgebra nueva);
    void AlternarEstrellaResultado(int estrella);  // 1..11

    // Runs the operation after its checks (a refusal shows its message with
    // the error icon and returns false). `aleatorio` draws the random stars.
    bool Calcular(Idioma idioma, Plataforma& plataforma, Aleatorio& aleatorio);

    bool HayResultado() const { return hayResultado_; }
    // Whether the kept result's lines carry stars (its rule gave them).
    bool ConEstrellas() const { return reglaResultado_ != ReglaEstrellas::SinEstrellas; }
    // The whole result as bet lines (LF), for the clipboard; empty without one.
    QString LineasResultado() const;
    const std::vector<uint8_t>& Resultado() const { return resultado_; }
    int32_t NumApuestasResultado() const {
        return static_cast<int32_t>(resultado_.size() / kAnchoApuestaFinal);
    }
    void OlvidarResultado();

    // The results box: the result count, its first kApuestasMostradas bets and
    // how many more there are. Empty without a result.
    QString TextoResultado(Idioma idioma, const QLocale& locale) const;

    // Saves the result to a file the user chooses: Msj::SinSistemaParaGuardar without a
    // result, 65 for an empty one; a failed write shows "ERROR: " and the
    // reason. `progreso` gets the bets written. True when the file was written.
    bool Guardar(Idioma idioma, DialogosFichero& dialogos, Plataforma& plataforma,
                 const ProgresoListado& progreso = {}) const;

  private:
    std::vector<uint8_t> resultado_;
    ReglaEstrellas reglaResultado_ = ReglaEstrellas::DosFijas;
    bool hayResultado_ = false;
};

// Writes the result to the path in the listing format (with stars unless the
// rule gave none). False with the reason in `error`.
bool GuardarResultadoAlgebra(const QString& ruta, const std::vector<uint8_t>& resultado,
                             ReglaEstrellas regla, QString& error,
                             const ProgresoListado& progreso = {});

}  // namespace zorvandia
