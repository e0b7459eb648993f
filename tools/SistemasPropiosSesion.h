// What the own-systems window does, without the window: the loaded source,
// the marked targets, the chosen order of the 61 order boxes and the outputs
// (view in the text editor, save), each behind the output checks.
#pragma once

#include <QLocale>
#include <QString>
#include <functional>
#include <optional>

#include "core/Idioma.h"
#include "files/DialogosFichero.h"
#include "files/ListadoApuestas.h"
#include "tools/AlgebraCarga.h"
#include "tools/SistemasPropios.h"
#include "tools/SistemasPropiosBiblioteca.h"

namespace zorvandia {

// The file the view writes in the program's folder and opens in the editor.
inline constexpr char16_t kFicheroSistemaPropio[] = u"ZORVAN_SISTEMA_PROPIO.txt";

class SesionSistemasPropios {
  public:
    SistemaCargado origen;  // ApuestasOrigen and its counters
    QString ruta;
    MarcasNumeros numerosDestino;
    MarcasEstrellas estrellasDestino;
    bool eligeOrden = false;
    OrdenElegido orden;
    // The numbers a library system is made for; 0 for the user's own file.
    int numerosSistema = 0;

    // Loads the source (always with stars); the chosen order is switched off
    // and emptied. A failed import leaves the source empty. Returns M.
    int32_t CargarOrigen(const QString& ruta, Idioma idioma, Plataforma& plataforma,
                         const std::function<void(int32_t)>& progreso = {});
    // Loads a system of the library as the source, remembering its numbers.
    int32_t CargarBiblioteca(const SistemaBiblioteca& sistema, Idioma idioma,
                             Plataforma& plataforma,
                             const std::function<void(int32_t)>& progreso = {});

    QString PorcentajesNumeros(const QLocale& locale) const;
    QString PorcentajesEstrellas(const QLocale& locale) const;

    // Replaces the target numbers by x drawn at random (stars stay).
    void DestinosAlAzar(int x, Aleatorio& aleatorio);
    // Takes the targets from the combination of a BASE file; Msj::ErrorAbrirFichero when
    // the file does not parse (what was read before the failure stays).
    bool DestinosDesdeBase(const QString& rutaBase, Idioma idioma, Plataforma& plataforma);

    // Switches the chosen order on or off; either way every box goes back to
    // "---".
    void AlternarElegirOrden();
    // Chooses source s (0 = "---") for target d (1-based) of numbers or stars.
    // A source already chosen in another box shows Msj::NumeroOrigenRepetido
    // (Msj::EstrellaOrigenRepetida for stars) and puts this box back to "---"; returns false then.
    bool ElegirOrigenNumero(int d, uint8_t s, Idioma idioma, Plataforma& plataforma);
    bool ElegirOrigenEstrella(int d, uint8_t s, Idioma idioma, Plataforma& plataforma);

    // What the output checks read: the source, the targets and the order.
    DatosTraduccion Datos() const;
    // Whether target numbers beyond the source's may stay out of every bet:
    // by themselves for a library system onto no more than its numbers,
    // otherwise when the user answers Yes to the question.
    bool AceptarDestinosSobrantes(Idioma idioma, Plataforma& plataforma) const;
    // True when a library system takes these targets without the question.
    bool SobrantesSinPreguntar() const;

    // The output checks (Msj::CeroApuestasImportadas to
    // Msj::EstrellaOrigenRepetida, after the question on target numbers left
    // out when there are more of them than source numbers) and the
    // translation; nothing when a check refused (its message shown with the
    // error icon).
    std::optional<Traduccion> PrepararTraduccion(Idioma idioma, Plataforma& plataforma) const;
    // Translates the source into ApuestasDestino; nothing after a refusal.
    std::optional<Traduccion> Traducir(Idioma idioma, Plataforma& plataforma);
    const std::vector<uint8_t>& ApuestasDestino() const { return destino_; }

    // The outputs: translate, then open the bets in the text editor (Msj::ErrorBlocDeNotas
    // on failure) or save them to a file the user chooses ("ERROR: " and the
    // reason on failure). True when done.
    bool Ver(Idioma idioma, Plataforma& plataforma);
    bool Guardar(Idioma idioma, DialogosFichero& dialogos, Plataforma& plataforma,
                 const ProgresoListado& progreso = {});

    // Closing the window empties the source and the translated bets.
    void Cerrar();

  private:
    std::vector<uint8_t> destino_;
};

}  // namespace zorvandia
