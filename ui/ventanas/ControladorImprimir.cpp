/*
 * Every print path first checks with PuedeAbrirHerramienta that there are bets to print. It then
 * either opens the slip window with the settings read once in the constructor, or builds a
 * detailed report and prints it through elegirImpresora_. Slips of the final system carry the base
 * name and the combination type, and slips of other origins carry neither. Report dates use the
 * environment's locale in short format.
 */
#include "ui/ventanas/ControladorImprimir.h"

#include <QDate>

#include "print/InformesDetallados.h"
#include "ui/LanzamientoHerramientas.h"

namespace zorvandia {

namespace {

// Turns a bitset of marks into 1-based values: with bits 0 and 4 set, the result is {1, 5}.
template <size_t N>
std::vector<int> Marcados(const std::bitset<N>& marcas) {
    std::vector<int> valores;
    for (size_t i = 0; i < N; ++i)
        if (marcas[i]) valores.push_back(static_cast<int>(i) + 1);
    return valores;
}

// Counts rows of kAnchoApuestaFinal bytes. Integer division drops a partial row at the end: 15
// bytes with a width of 7 give 2 rows.
int64_t Filas(const std::vector<uint8_t>& apuestas) {
    return static_cast<int64_t>(apuestas.size() / kAnchoApuestaFinal);
}

}  // namespace

// The print settings are read once here, from their file, and every slip window opened by this
// controller gets this same member.
ControladorImprimir::ControladorImprimir(VistaForm1& vista, const EntornoForm1& entorno)
    : ControladorForm1(vista, entorno),
      configuracion_(LeerConfiguracionImpresion(RutaConfiguracionImpresion())) {}

void ControladorImprimir::ImprimirFinales() {
    Estado& estado = entorno_.estado;
    if (!PuedeAbrirHerramienta(vista_.RecuentosMostrados().reducidas.apuestas, estado.Idioma,
                               entorno_.plataforma))
        return;
    // The name of the base: the BASE file when built from numbers, else the ASCII file.
    const VistaBase v = vista_.LeerVista();
    const QString nombre = v.desdeFichero ? v.ficheroASCII : v.ficheroBASE;
    // A pointer to the state's final bets is passed, so the print window reads them where they
    // live rather than from a copy made here.
    AbrirVentanaImprimir(configuracion_,
                         {kOrigenPrincipal, estado.NumApuestasFinales(), &estado.ApuestasFinales,
                          nombre, vista_.TipoCombinacion()},
                         estado.Idioma, entorno_.plataforma, vista_.Ventana());
}

void ControladorImprimir::InformeFinales() {
    Estado& estado = entorno_.estado;
    const Recuentos r = vista_.RecuentosMostrados();
    if (!PuedeAbrirHerramienta(r.reducidas.apuestas, estado.Idioma, entorno_.plataforma)) return;
    // The report gets today's date, the marked numbers and stars as 1-based lists, the three
    // counts on view and a pointer to the final bets.
    const DatosInformeApuestas datos{
        entorno_.locale.toString(QDate::currentDate(), QLocale::ShortFormat),
        vista_.TipoCombinacion(),
        Marcados(vista_.MarcasDeNumeros()),
        Marcados(vista_.MarcasDeEstrellas()),
        r.iniciales.apuestas,
        r.condicionadas.apuestas,
        r.reducidas.apuestas,
        &estado.ApuestasFinales};
    ImprimirInformeConDialogo(InformeApuestasFinales(datos, estado.Idioma, entorno_.locale),
                              estado.Idioma, entorno_.plataforma, vista_.Ventana(),
                              elegirImpresora_);
}

void ControladorImprimir::ImprimirApuestas(int origen, const std::vector<uint8_t>& apuestas,
                                           QWidget* padre) {
    // Other origins pass an empty name and combination type. The row count comes from the vector's
    // size.
    AbrirVentanaImprimir(configuracion_, {origen, Filas(apuestas), &apuestas, {}, {}},
                         entorno_.estado.Idioma, entorno_.plataforma, padre);
}

void ControladorImprimir::ImprimirEscrutadas(QWidget* padre) {
    Estado& estado = entorno_.estado;
    // The checker's own bets decide here, not the reduced count on view, so the checker can print
    // even when the main window shows no reduced system.
    if (!PuedeAbrirHerramienta(Filas(estado.ApuestasEscrutar), estado.Idioma, entorno_.plataforma))
        return;
    ImprimirApuestas(kOrigenEscrutador, estado.ApuestasEscrutar, padre);
}

void ControladorImprimir::InformeEscrutadas(const QString& resumen, QWidget* padre) {
    Estado& estado = entorno_.estado;
    if (!PuedeAbrirHerramienta(Filas(estado.ApuestasEscrutar), estado.Idioma, entorno_.plataforma))
        return;
    // The winning combination and the bets are taken from the state as they stand when printing.
    const DatosInformeEscrutinio datos{
        entorno_.locale.toString(QDate::currentDate(), QLocale::ShortFormat),
        estado.CombinacionGanadora, &estado.ApuestasEscrutar, resumen};
    ImprimirInformeConDialogo(InformeEscrutinio(datos, estado.Idioma), estado.Idioma,
                              entorno_.plataforma, padre, elegirImpresora_);
}

}  // namespace zorvandia
