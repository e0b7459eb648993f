// capturar_ventanas: the pictures of the manual. Opens every window of the
// program offscreen, in Spanish and in English, with the constructors the
// window tests use, and saves each as OUT/<window>-es.png and -en.png. Also
// writes OUT/ventanas.txt, one window name a line, so that the manual and its
// test know which windows must be pictured.
// Usage: capturar_ventanas OUT_DIR
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "core/Estado.h"
#include "core/Mensajes.h"
#include "core/PlataformaGrabadora.h"
#include "engine/ventanas/frmOptimizar.h"
#include "engine/ventanas/frmVentanaProceso.h"
#include "files/DialogosFichero.h"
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
#include "print/ConfiguracionImpresion.h"
#include "print/ventanas/frmGraficoAyudaReverso.h"
#include "print/ventanas/frmImprimir.h"
#include "tools/ventanas/frmAlgebra.h"
#include "tools/ventanas/frmAnalisis.h"
#include "tools/ventanas/frmEscrutar.h"
#include "tools/ventanas/frmGarantiasTOTAL.h"
#include "tools/ventanas/frmGeneradorApuestas.h"
#include "tools/ventanas/frmSistemasPropios.h"
#include "ui/ventanas/Form1.h"
#include "ui/ventanas/frmAcercaDe.h"
#include "ui/ventanas/frmAutor.h"
#include "ui/ventanas/frmComprobarVersion.h"

using namespace zorvandia;
using namespace Qt::StringLiterals;

namespace {

// What the windows are opened over: one state in the language, a recording
// platform (no message box is shown) and the main window's usual companions.
struct Entorno {
    Estado estado;
    PlataformaGrabadora plataforma;
    DialogosFichero dialogos;
    ConfiguracionImpresion impresion;
    OpcionesReduccionTexto opciones;
    std::vector<uint8_t> apuestas;
    MarcasNumeros numeros;
    MarcasEstrellas estrellas;
    Idioma idioma = Idioma::Espanol;
    explicit Entorno(Idioma i) : idioma(i) {
        estado.Idioma = i;
        for (int n = 0; n < 12; ++n) numeros.set(static_cast<size_t>(n));
        estrellas.set(0);
        estrellas.set(1);
    }
};

using Fabrica = std::function<std::unique_ptr<QWidget>(Entorno&)>;

struct Ventana {
    const char* nombre;
    Fabrica crear;
};

template <typename T, typename... A>
std::unique_ptr<QWidget> Nueva(A&&... args) {
    return std::make_unique<T>(std::forward<A>(args)...);
}

const std::vector<Ventana>& Ventanas() {
    static const std::vector<Ventana> lista{
        {"Form1", [](Entorno& e) { return Nueva<Form1>(e.estado, e.plataforma); }},
        {"frmVentanaProceso",
         [](Entorno& e) {
             return Nueva<frmVentanaProceso>(e.estado, e.plataforma, e.opciones,
                                             EnlaceVentanaProceso{});
         }},
        {"frmOptimizar",
         [](Entorno& e) {
             EntradaOptimizar entrada;
             entrada.estrellas = e.estrellas;
             return Nueva<frmOptimizar>(e.estado, e.plataforma, entrada);
         }},
        {"frmFiltroALTOSBAJOS", [](Entorno& e) { return Nueva<frmFiltroALTOSBAJOS>(e.estado); }},
        {"frmFiltroDECENAS", [](Entorno& e) { return Nueva<frmFiltroDECENAS>(e.estado); }},
        {"frmFiltroDISTANCIAS",
         [](Entorno& e) { return Nueva<frmFiltroDISTANCIAS>(e.estado, e.plataforma); }},
        {"frmFiltroGRUPOS",
         [](Entorno& e) { return Nueva<frmFiltroGRUPOS>(e.estado, e.plataforma, e.numeros); }},
        {"frmFiltroPARESIMPARES",
         [](Entorno& e) { return Nueva<frmFiltroPARESIMPARES>(e.estado); }},
        {"frmFiltroSEGUIDOS", [](Entorno& e) { return Nueva<frmFiltroSEGUIDOS>(e.estado); }},
        {"frmFiltroSUMAS",
         [](Entorno& e) { return Nueva<frmFiltroSUMAS>(e.estado, e.plataforma); }},
        {"frmFiltroTERMINACIONES",
         [](Entorno& e) { return Nueva<frmFiltroTERMINACIONES>(e.estado, e.plataforma); }},
        {"frmFiltroGRURELACIONADOS",
         [](Entorno& e) {
             return Nueva<frmFiltroGRURELACIONADOS>(e.estado, e.plataforma, e.numeros);
         }},
        {"frmFiltroPOSICIONES",
         [](Entorno& e) { return Nueva<frmFiltroPOSICIONES>(e.estado, e.numeros); }},
        {"frmAciertos", [](Entorno& e) { return Nueva<frmAciertos>(e.estado); }},
        {"frmEscrutar",
         [](Entorno& e) {
             return Nueva<frmEscrutar>(e.estado, e.plataforma, e.dialogos, 0, e.estrellas);
         }},
        {"frmGarantiasTOTAL",
         [](Entorno& e) {
             return Nueva<frmGarantiasTOTAL>(e.estado, e.plataforma, e.dialogos, 0, false);
         }},
        {"frmAlgebra",
         [](Entorno& e) { return Nueva<frmAlgebra>(e.idioma, e.plataforma, e.dialogos); }},
        {"frmSistemasPropios",
         [](Entorno& e) { return Nueva<frmSistemasPropios>(e.idioma, e.plataforma, e.dialogos); }},
        {"frmGeneradorApuestas",
         [](Entorno& e) {
             return Nueva<frmGeneradorApuestas>(e.estado, e.plataforma,
                                                [](const std::vector<uint8_t>&) { return false; });
         }},
        {"frmAnalisis", [](Entorno& e) { return Nueva<frmAnalisis>(e.estado, e.plataforma, 0); }},
        {"frmImprimir",
         [](Entorno& e) {
             EntradaImprimir entrada;
             entrada.apuestas = &e.apuestas;
             return Nueva<frmImprimir>(e.impresion, entrada, e.idioma, e.plataforma);
         }},
        {"frmGraficoAyudaReverso",
         [](Entorno& e) { return Nueva<frmGraficoAyudaReverso>(e.idioma); }},
        {"frmComprobarVersion", [](Entorno& e) { return Nueva<frmComprobarVersion>(e.idioma); }},
        {"frmAcercaDe", [](Entorno& e) { return Nueva<frmAcercaDe>(e.idioma, e.plataforma); }},
        {"frmAutor", [](Entorno& e) { return Nueva<frmAutor>(e.idioma); }},
    };
    return lista;
}

// Shows the window offscreen and saves its picture. Only layout requests are
// delivered before the picture, so a window that starts work once shown (the
// reduction window) is pictured before it begins.
bool Capturar(QWidget& ventana, const QString& ruta, QString& error) {
    ventana.setAttribute(Qt::WA_DontShowOnScreen);
    ventana.show();
    for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QImage imagen = ventana.grab().toImage();
    return EscribirSeguro(
        ruta, [&imagen](QIODevice& d) { return imagen.save(&d, "PNG"); }, error);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: capturar_ventanas OUT_DIR\n");
        return 2;
    }
    QStandardPaths::setTestModeEnabled(true);  // never the user's settings or data
    const QDir salida(args[1]);
    if (!QDir().mkpath(salida.path())) {
        std::fprintf(stderr, "capturar_ventanas: cannot create %s\n", qPrintable(args[1]));
        return 1;
    }
    QString lista;
    for (const Ventana& v : Ventanas()) {
        const QString nombre = QString::fromLatin1(v.nombre);
        for (const Idioma idioma : {Idioma::Espanol, Idioma::Ingles}) {
            Entorno entorno(idioma);
            std::unique_ptr<QWidget> ventana = v.crear(entorno);
            const QString ruta =
                salida.filePath(nombre + (idioma == Idioma::Espanol ? u"-es.png"_s : u"-en.png"_s));
            QString error;
            if (!Capturar(*ventana, ruta, error)) {
                std::fprintf(stderr, "capturar_ventanas: %s: %s\n", qPrintable(ruta),
                             qPrintable(error));
                return 1;
            }
        }
        lista += nombre + u'\n';
    }
    QString error;
    const QByteArray texto = lista.toUtf8();
    if (!EscribirSeguro(
            salida.filePath(u"ventanas.txt"_s),
            [&texto](QIODevice& d) { return EscribirTodo(d, texto); }, error)) {
        std::fprintf(stderr, "capturar_ventanas: ventanas.txt: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
