// capturar_ventanas: the pictures of the manual. Opens every window of the
// program's catalogue offscreen, in Spanish and in English, brings it to the
// state with results that the catalogue names for its picture, and saves it
// as OUT/<window>-es.png and -en.png. Also writes OUT/ventanas.txt, a line a
// window: its name, its Spanish title and its English title, separated by
// tabs, so that the manual captions each picture with the title the player
// sees and its test knows which windows must be pictured.
// Usage: capturar_ventanas OUT_DIR
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "docs/manual/CatalogoVentanas.h"
#include "files/EscrituraSegura.h"

using namespace zorvandia;
using namespace Qt::StringLiterals;

namespace {

// Shows the window offscreen, brings it to its picture's state and saves its
// picture. Only layout requests are delivered besides the states' own work,
// so a window that starts work once shown (the reduction window) is pictured
// before it begins.
bool Capturar(const VentanaCatalogo& v, EntornoVentana& entorno, const QString& ruta,
              QString& titulo, QString& error) {
    std::unique_ptr<QWidget> ventana = v.abrir(entorno);
    ventana->setAttribute(Qt::WA_DontShowOnScreen);
    ventana->show();
    for (size_t i = 0; i < v.cambiosFoto && i < v.cambios.size(); ++i)
        v.cambios[i].second(ventana.get(), entorno);
    for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QImage imagen = ventana->grab().toImage();
    titulo = ventana->windowTitle().simplified();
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
    for (const VentanaCatalogo& v : CatalogoVentanas()) {
        const QString& nombre = v.nombre;
        lista += nombre;
        for (const Idioma idioma : kIdiomas) {
            EntornoVentana entorno(idioma);
            const QString ruta =
                salida.filePath(nombre + u'-' + CodigoIdioma(idioma) + u".png"_s);
            QString titulo, error;
            if (!Capturar(v, entorno, ruta, titulo, error)) {
                std::fprintf(stderr, "capturar_ventanas: %s: %s\n", qPrintable(ruta),
                             qPrintable(error));
                return 1;
            }
            lista += u'\t' + titulo;
        }
        lista += u'\n';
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
