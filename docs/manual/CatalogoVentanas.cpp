/*
 * Lists the windows the manual pictures. Each entry gives a window's name, a function that builds
 * it from an EntornoVentana, a list of named state changes and how many of those changes lead to
 * its picture. Changes are closures that press buttons, pick combo entries or write bet files into
 * the environment's folder and queue them on the recording platform, so each one relies on the
 * ones before it. The list is built once and shared by every caller. MedirAlCeder lets a working
 * window record the sizes it passes through.
 */
#include "docs/manual/CatalogoVentanas.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QSettings>

#include "core/DireccionWeb.h"
#include "core/NombreIndexado.h"
#include "engine/ventanas/frmOptimizar.h"
#include "engine/ventanas/frmVentanaProceso.h"
#include "files/EscrituraSegura.h"
#include "filters/ventanas/frmAciertos.h"
#include "filters/ventanas/frmFiltroALTOSBAJOS.h"
#include "filters/ventanas/frmFiltroDECENAS.h"
#include "filters/ventanas/frmFiltroDISTANCIAS.h"
#include "filters/ventanas/frmFiltroGRUPOS.h"
#include "filters/ventanas/frmFiltroGRURELACIONADOS.h"
#include "filters/ventanas/frmFiltroPARESIMPARES.h"
#include "filters/ventanas/frmFiltroPOSICIONES.h"
#include "filters/ventanas/frmFiltroSEGUIDOS.h"
#include "filters/ventanas/frmFiltroSUMAS.h"
#include "filters/ventanas/frmFiltroTERMINACIONES.h"
#include "print/ventanas/frmGraficoAyudaReverso.h"
#include "print/ventanas/frmImprimir.h"
#include "tests/apoyo/AyudaModal.h"
#include "tests/apoyo/EstadosProceso.h"
#include "tools/ventanas/PanelHistorial.h"
#include "tools/ventanas/frmAlgebra.h"
#include "tools/ventanas/frmAnalisis.h"
#include "tools/ventanas/frmEscrutar.h"
#include "tools/ventanas/frmEscrutarHistorial.h"
#include "tools/ventanas/frmGarantiasTOTAL.h"
#include "tools/ventanas/frmGeneradorApuestas.h"
#include "tools/ventanas/frmSistemasPropios.h"
#include "ui/ventanas/Form1.h"
#include "ui/ventanas/frmAcercaDe.h"
#include "ui/ventanas/frmAutor.h"
#include "ui/ventanas/frmComprobarVersion.h"

namespace zorvandia {

using namespace Qt::StringLiterals;
using prueba::Control;
using prueba::Pulsar;

// At each yield the hook records the window's size and size hint, skipping a pair equal to the
// last one recorded, so enMarcha keeps each change of size in order; while ventana is null nothing
// is recorded.
void EntornoVentana::MedirAlCeder() {
    plataforma.alCeder = [this] {
        if (!ventana) return;
        const std::pair<QSize, QSize> visto{ventana->size(), ventana->sizeHint()};
        if (enMarcha.empty() || enMarcha.back() != visto) enMarcha.push_back(visto);
    };
}

namespace {

// The name is captured by value, so the change outlives the string it was built from.
CambioVentana Pulsa(const QString& nombre) {
    return [nombre](QWidget* w, EntornoVentana&) { Pulsar(w, nombre); };
}

// The combo's index is set directly, as a user's choice would set it, and the window reacts to the
// change of selection.
CambioVentana Elige(const QString& combo, int indice) {
    return [combo, indice](QWidget* w, EntornoVentana&) {
        Control<QComboBox>(w, combo)->setCurrentIndex(indice);
    };
}

// A bet file of the environment's folder, to be picked by the next file
// dialog; a file that cannot be written stops the run.
void OfrecerFichero(EntornoVentana& x, const QString& nombre, const QByteArray& bytes) {
    // The file lands in the environment's own folder, so each run writes its files apart from the
    // other runs.
    const QString ruta = x.carpeta.filePath(nombre);
    QString error;
    if (!EscribirSeguro(
            ruta, [&bytes](QIODevice& d) { return EscribirTodo(d, bytes); }, error))
        qFatal("cannot write %s: %s", qPrintable(ruta), qPrintable(error));
    // The path is queued only after the file is written, and queued paths are taken in order by
    // the platform's next DialogoAbrir calls.
    x.plataforma.rutasAbrir.enqueue(ruta);
}

// A file to load: its name, its bytes and the button whose dialog picks it.
struct FicheroACargar {
    QString nombre;
    QByteArray bytes;
    QString boton;
};

// Loads each file through its button, then presses `despues` when given.
CambioVentana Cargar(std::vector<FicheroACargar> ficheros, QString despues = {}) {
    // Each file is queued just before its own button is pressed, so each button's dialog picks its
    // own file and not one meant for a later button.
    return [ficheros = std::move(ficheros), despues](QWidget* w, EntornoVentana& x) {
        for (const FicheroACargar& f : ficheros) {
            OfrecerFichero(x, f.nombre, f.bytes);
            Pulsar(w, f.boton);
        }
        // Pressed after all the files are loaded, so a calculation sees every loaded system.
        if (!despues.isEmpty()) Pulsar(w, despues);
    };
}

// Six final bets over the numbers 1..12, stars 1 and 2.
void ConFinales(Estado& e) {
    // The base holds twelve numbers, 1 to 12, and the final bets only reach 10 of them.
    e.NumNumeros = 12;
    for (uint8_t i = 1; i <= 12; ++i) e.NumerosBase.push_back(i);
    // Bets are stored flat, seven bytes each (five numbers, then two stars): i = 0 gives 1 2 3 4 5
    // 1 2 and i = 5 gives 6 7 8 9 10 1 2.
    for (uint8_t i = 0; i < 6; ++i)
        e.ApuestasFinales.insert(
            e.ApuestasFinales.end(),
            {uint8_t(1 + i), uint8_t(2 + i), uint8_t(3 + i), uint8_t(4 + i), uint8_t(5 + i), 1, 2});
    e.ApuestasCondicionadas = {1, 2, 3, 4, 5, 1, 2, 3, 4, 6, 2, 3, 4, 5, 6};
}

// For the filter editors whose constructor takes only the shared state.
template <typename V>
AbrirVentana EditorDeFiltro() {
    return [](EntornoVentana& x) { return std::make_unique<V>(x.estado); };
}

// The first twelve bits set, the marks handed to the group and position filter windows.
std::bitset<kMaxNumeros> Marcados() {
    std::bitset<kMaxNumeros> m;
    for (int i = 0; i < 12; ++i) m.set(static_cast<size_t>(i));
    return m;
}

}  // namespace

// A function-local static, built on the first call; the reference stays valid for the rest of the
// run.
const std::vector<VentanaCatalogo>& CatalogoVentanas() {
    static const std::vector<VentanaCatalogo> ventanas{
        {u"Form1"_s,
         [](EntornoVentana& x) {
             // The window opens in Spanish; a run in another language
             // starts by choosing it in Utilities > Language.
             const Idioma idioma = x.estado.Idioma;
             auto f = std::make_unique<Form1>(x.estado, x.plataforma);
             // IndiceIdioma gives the position of the language's entry in the menu, so
             // menuIdiomas(i) is the action for this run's language.
             if (idioma != Idioma::Espanol)
                 Control<QAction>(f.get(),
                                  NombreIndexado(u"menuIdiomas"_s, int(IndiceIdioma(idioma))))
                     ->trigger();
             return f;
         },
         {{u"calculado"_s,
           [](QWidget* w, EntornoVentana&) {
               // Marks the first twelve number cells and the first two star cells, then
               // calculates; with cambiosFoto at 1, the picture takes only this change.
               for (int i = 0; i < 12; ++i) Pulsar(w, NombreIndexado(u"lblNumero"_s, i));
               for (int i : {0, 1}) Pulsar(w, NombreIndexado(u"lblEstrella"_s, i));
               Pulsar(w, u"lblCalcular"_s);
           }},
          {u"inglés"_s, Pulsa(u"imgInglaterra"_s)},
          {u"español"_s, Pulsa(u"imgEspana"_s)}},
         1},
        {u"frmImprimir"_s,
         [](EntornoVentana& x) {
             // Twenty-three bets that differ only in the fifth number, 6 to 28, matching the count
             // 23 passed to the window.
             for (uint8_t i = 1; i <= 23; ++i)
                 x.apuestas.insert(x.apuestas.end(), {1, 2, 3, 4, uint8_t(5 + i), 1, 2});
             return std::make_unique<frmImprimir>(
                 x.config, EntradaImprimir{kOrigenPrincipal, 23, &x.apuestas, u"Base"_s, {}},
                 x.estado.Idioma, x.plataforma);
         },
         {{u"intervalo"_s, Pulsa(u"optImBoletos(1)"_s)},
          {u"un boleto"_s, Pulsa(u"optImBoletos(2)"_s)},
          {u"modelo 830"_s, Elige(u"cboTipoBoleto"_s, 1)},
          {u"una apuesta por boleto"_s, Elige(u"cboApuestasPorBoleto"_s, 0)},
          {u"sin estrellas"_s, Pulsa(u"chkImprimirEstrellas"_s)},
          {u"nombre largo"_s,
           [](QWidget* w, EntornoVentana&) {
               // Eighty characters, a name longer than the field shows.
               Control<QLineEdit>(w, u"txtNombreQuinielaBase"_s)->setText(QString(80, u'N'));
           }},
          {u"todos"_s, Pulsa(u"optImBoletos(0)"_s)}}},
        {u"frmAnalisis"_s,
         [](EntornoVentana& x) {
             // The window is told of six bets, the six final bets ConFinales stores.
             ConFinales(x.estado);
             return std::make_unique<frmAnalisis>(x.estado, x.plataforma, 6);
         },
         {{u"porcentajes"_s, Pulsa(u"cmdSwitch"_s)},
          {u"parejas"_s, Pulsa(u"cmdVerParejas"_s)},
          {u"ordenado"_s, Pulsa(u"chkOrdenarGrafico"_s)},
          {u"sin parejas"_s, Pulsa(u"cmdCerrar"_s)}},
         2},
        {u"frmEscrutar"_s,
         [](EntornoVentana& x) {
             ConFinales(x.estado);
             // The loaded file has three lines, each of seven two-digit values ending in CR LF,
             // the same layout as the stored bets.
             return std::make_unique<frmEscrutar>(x.estado, x.plataforma, x.dialogos, 6,
                                                  MarcasEstrellas{});
         },
         {{u"al azar"_s, Pulsa(u"cmdAlazar"_s)},
          {u"siguiente boleto"_s, Pulsa(u"cmdAvanzar"_s)},
          {u"modo fichero"_s, Pulsa(u"optModo(1)"_s)},
          {u"fichero importado"_s, Cargar({{u"apuestas.txt"_s,
                                            "01 02 03 04 05 01 02\r\n01 02 03 10 11 03 04\r\n"
                                            "20 21 22 23 24 05 06\r\n",
                                            u"cmdDesdeFichero"_s}})}},
         1},
        {u"frmGarantiasTOTAL"_s,
         [](EntornoVentana& x) {
             ConFinales(x.estado);
             return std::make_unique<frmGarantiasTOTAL>(x.estado, x.plataforma, x.dialogos, 3,
                                                        false);
         },
         {{u"calculado"_s, Pulsa(u"cmdCalcularGarantias"_s)}},
         1},
        {u"frmGeneradorApuestas"_s,
         [](EntornoVentana& x) {
             // The callback returns true for every bet vector it receives.
             return std::make_unique<frmGeneradorApuestas>(
                 x.estado, x.plataforma, [](const std::vector<uint8_t>&) { return true; });
         },
         {{u"generadas"_s,
           [](QWidget* w, EntornoVentana&) {
               // Marks six number cells and the star cells at indices 2 and 8, then asks for six
               // bets.
               for (int i = 0; i < 6; ++i) Pulsar(w, NombreIndexado(u"lblNumero"_s, i));
               for (int i : {2, 8}) Pulsar(w, NombreIndexado(u"lblEstrella"_s, i));
               Control<QLineEdit>(w, u"txtApuestas"_s)->setText(u"6"_s);
               Pulsar(w, u"cmdGenerar"_s);
           }}},
         1},
        {u"frmAlgebra"_s,
         [](EntornoVentana& x) {
             // The first system holds two bets and the second one bet; both are loaded through
             // their own indexed button before cmdCalcular.
             return std::make_unique<frmAlgebra>(x.estado.Idioma, x.plataforma, x.dialogos);
         },
         {{u"sistemas cargados y calculado"_s,
           Cargar(
               {{u"s0.txt"_s, "01 02 03 04 05 01 02\r\n01 02 03 04 06 01 02\r\n",
                 NombreIndexado(u"cmdDesdeFichero"_s, 0)},
                {u"s1.txt"_s, "01 02 03 04 05 01 02\r\n", NombreIndexado(u"cmdDesdeFichero"_s, 1)}},
               u"cmdCalcular"_s)}},
         1},
        {u"frmSistemasPropios"_s,
         [](EntornoVentana& x) {
             // The source file holds two bets that differ in their first number and their second
             // star.
             return std::make_unique<frmSistemasPropios>(x.estado.Idioma, x.plataforma, x.dialogos);
         },
         {{u"origen cargado"_s,
           Cargar({{u"origen.txt"_s, "07 10 20 30 40 01 02\r\n08 10 20 30 40 01 03\r\n",
                    u"cmdDesdeFichero"_s}})}},
         1},
        {u"frmAciertos"_s, EditorDeFiltro<frmAciertos>(), {}},
        {u"frmFiltroALTOSBAJOS"_s, EditorDeFiltro<frmFiltroALTOSBAJOS>(), {}},
        {u"frmFiltroDECENAS"_s, EditorDeFiltro<frmFiltroDECENAS>(), {}},
        {u"frmFiltroPARESIMPARES"_s, EditorDeFiltro<frmFiltroPARESIMPARES>(), {}},
        {u"frmFiltroSEGUIDOS"_s, EditorDeFiltro<frmFiltroSEGUIDOS>(), {}},
        {u"frmFiltroDISTANCIAS"_s,
         [](EntornoVentana& x) {
             return std::make_unique<frmFiltroDISTANCIAS>(x.estado, x.plataforma);
         },
         {}},
        {u"frmFiltroSUMAS"_s,
         [](EntornoVentana& x) { return std::make_unique<frmFiltroSUMAS>(x.estado, x.plataforma); },
         {}},
        {u"frmFiltroTERMINACIONES"_s,
         [](EntornoVentana& x) {
             return std::make_unique<frmFiltroTERMINACIONES>(x.estado, x.plataforma);
         },
         {}},
        {u"frmFiltroGRUPOS"_s,
         [](EntornoVentana& x) {
             return std::make_unique<frmFiltroGRUPOS>(x.estado, x.plataforma, Marcados());
         },
         {}},
        {u"frmFiltroGRURELACIONADOS"_s,
         [](EntornoVentana& x) {
             return std::make_unique<frmFiltroGRURELACIONADOS>(x.estado, x.plataforma, Marcados());
         },
         {}},
        {u"frmFiltroPOSICIONES"_s,
         [](EntornoVentana& x) {
             return std::make_unique<frmFiltroPOSICIONES>(x.estado, Marcados());
         },
         {}},
        {u"frmAutor"_s,
         [](EntornoVentana& x) { return std::make_unique<frmAutor>(x.estado.Idioma); },
         {}},
        {u"frmAcercaDe"_s,
         [](EntornoVentana& x) {
             return std::make_unique<frmAcercaDe>(x.estado.Idioma, x.plataforma);
         },
         {}},
        {u"frmVentanaProceso"_s,
         [](EntornoVentana& x) {
             // The state is replaced by one set up before a reduction of twelve numbers, keeping
             // the run's language.
             x.estado = prueba::AntesDeReducir(12, x.estado.Idioma);
             x.opciones.tipo = kGarantia4;
             x.opciones.ciclos = false;  // one pass: the run ends by itself
             // Installed before the window is built, so the yields of its work from the first one
             // on are measured.
             x.MedirAlCeder();
             return std::make_unique<frmVentanaProceso>(x.estado, x.plataforma, x.opciones,
                                                        EnlaceVentanaProceso{});
         },
         {}},
        {u"frmOptimizar"_s,
         [](EntornoVentana& x) {
             // A state with twelve numbers already reduced, ready for the optimisation.
             x.estado = prueba::DoceReducidos(x.estado.Idioma);
             x.MedirAlCeder();
             return std::make_unique<frmOptimizar>(
                 x.estado, x.plataforma,
                 EntradaOptimizar{kGarantia4, MarcasEstrellas(0b11), kEstrellasTodosLosPares});
         },
         {{u"optimizado"_s,
           [](QWidget* w, EntornoVentana&) {
               // The cast relies on the opener above having built an frmOptimizar; the move count
               // is set before cmdEmpezar starts the run.
               qobject_cast<frmOptimizar*>(w)->FijarMovimientos(20000);
               Pulsar(w, u"cmdEmpezar"_s);
           }}},
         1},
        {u"frmComprobarVersion"_s,
         [](EntornoVentana& x) {
             // Nothing listens on port 1: the check ends at once in its error state.
             QSettings().setValue(QString::fromUtf16(kClaveDireccionWeb), u"http://127.0.0.1:1"_s);
             // The address is stored before the window is built, so the check pressed later goes
             // to it.
             return std::make_unique<frmComprobarVersion>(x.estado.Idioma);
         },
         {{u"comprobado"_s, Pulsa(u"cmdComprobar"_s)}}},
        {u"frmGraficoAyudaReverso"_s,
         [](EntornoVentana& x) {
             return std::make_unique<frmGraficoAyudaReverso>(x.estado.Idioma);
         },
         {}},
        {u"frmHistorial"_s,
         [](EntornoVentana& x) {
             // The back-test opens with its draw-by-draw panel beside the summary.
             auto historial = std::make_unique<frmHistorial>(
                 x.estado.Idioma, u"ACIERTOS 5+2 : 0\nACIERTOS 5+1 : 0"_s);
             // Three rows for the panel, one of them with -1 in its third field.
             std::vector<FilaHistorial> filas{
                 {u"2024-01-02"_s, u"01 02 03 04 05 + 06 07"_s, 0, 1},
                 {u"2024-01-05"_s, u"10 20 30 40 50 + 01 11"_s, -1, 0},
                 {u"2024-01-09"_s, u"07 14 21 28 35 + 03 09"_s, 12, 4}};
             // The panel is created with the history window as its Qt parent, so that window
             // deletes it along with itself.
             historial->AnadirLateral(new PanelHistorial(std::move(filas), x.estado.Idioma,
                                                         x.plataforma, historial.get()));
             return historial;
         },
         {}},
    };
    // Every entry opens its window from a fresh environment, so no entry depends on the state left
    // by another.
    return ventanas;
}

}  // namespace zorvandia
