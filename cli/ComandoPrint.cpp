#include "cli/ComandoPrint.h"

#include <QDate>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <memory>

#include "cli/ComandoCalc.h"
#include "cli/OpcionesCalc.h"
#include "core/Mensajes.h"
#include "core/PlataformaGrabadora.h"
#include "files/ImportarASCII.h"
#include "print/ConfiguracionImpresion.h"
#include "print/PdfSeguro.h"
#include "print/TrabajoImpresion.h"
#include "ui/Enlaces.h"

namespace zorvandia::cli {

using namespace Qt::StringLiterals;

namespace {

struct OpcionesPrint {
    QString apuestas, pdf, impresora, nombre;
    ModeloBoleto modelo = ModeloBoleto::Sorteo820;
    int porBoleto = kMaxApuestasPorBoleto;
    ModoBoletos modo = ModoBoletos::Todos;
    TextosBoletos textos;
    ConfiguracionImpresion config;
    bool cabecera = true, marcas = true, estrellas = true, resumen = false, ayuda = false,
         json = false;
    int16_t idioma = kEspanol;
};

// Parses the options; returns an error text, empty on success.
QString LeerOpciones(const QStringList& args, OpcionesPrint& o) {
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        auto bandera = [&](const char16_t* nombre, bool& destino, bool valor) {
            if (a != QStringView(nombre)) return false;
            destino = valor;
            return true;
        };
        if (a == u"--help"_s || a == u"-h"_s) {
            o.ayuda = true;
            continue;
        }
        if (bandera(u"--no-header", o.cabecera, false) || bandera(u"--no-marks", o.marcas, false) ||
            bandera(u"--no-stars", o.estrellas, false) || bandera(u"--summary", o.resumen, true) ||
            bandera(u"--json", o.json, true))
            continue;
        if (i + 1 >= args.size() || PareceOpcion(args[i + 1]))
            return u"missing value after "_s + ValorLegible(a);
        const QString v = args[++i];
        const QString mal = u"bad value for "_s + a + u": "_s + ValorLegible(v);
        long long n = 0;
        if (a == u"--bets"_s) {
            o.apuestas = v;
        } else if (a == u"--pdf"_s) {
            o.pdf = v;
        } else if (a == u"--printer"_s) {
            o.impresora = v;
        } else if (a == u"--name"_s) {
            o.nombre = v;
        } else if (a == u"--model"_s) {
            if (v != u"820"_s && v != u"830"_s) return mal;
            o.modelo = v == u"820"_s ? ModeloBoleto::Sorteo820 : ModeloBoleto::MartesViernes830;
        } else if (a == u"--per-slip"_s) {
            if (!LeerEntero(v, 1, kMaxApuestasPorBoleto, n)) return mal;
            o.porBoleto = static_cast<int>(n);
        } else if (a == u"--slips"_s) {
            const QStringList partes = v.split(u'-');
            if (partes.size() != 2) return mal;
            o.modo = ModoBoletos::Intervalo;
            o.textos.primero = partes[0].trimmed();
            o.textos.ultimo = partes[1].trimmed();
        } else if (a == u"--slip"_s) {
            o.modo = ModoBoletos::Uno;
            o.textos.numero = v.trimmed();
        } else if (a == u"--left"_s || a == u"--top"_s) {
            if (!LeerEntero(v, INT32_MIN, INT32_MAX, n)) return mal;
            (a == u"--left"_s ? o.config.MargenIzquierdo : o.config.MargenSuperior) =
                static_cast<int32_t>(n);
        } else if (a == u"--orientation"_s) {
            if (!LeerEntero(v, 0, 1, n)) return mal;
            o.config.OrientacionImpresion = static_cast<int16_t>(n);
        } else if (a == u"--lang"_s) {
            if (!LeerIdioma(v, o.idioma)) return mal;
        } else {
            return u"unknown option: "_s + ValorLegible(a);
        }
    }
    if (o.ayuda) return {};
    if (o.apuestas.isEmpty()) return u"--bets FILE is required"_s;
    if (o.pdf.isEmpty() == o.impresora.isEmpty())
        return u"give either --pdf FILE or --printer NAME"_s;
    return {};
}

// Where the job goes: an A4 PDF whose origin is the paper's corner, written
// through the safe path, or the named system queue.
DestinoImpresion Destino(const OpcionesPrint& o) {
    if (!o.pdf.isEmpty()) return DestinoPdf(o.pdf);
    return DestinoDispositivo([&o](QString& error) -> std::unique_ptr<QPagedPaintDevice> {
        const QPrinterInfo info = QPrinterInfo::printerInfo(o.impresora);
        if (info.isNull()) {
            error = u"no printer named "_s + o.impresora;
            return nullptr;
        }
        auto impresora = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        impresora->setDocName(o.nombre.isEmpty() ? u"ZORVANDIA"_s : o.nombre);
        return impresora;
    });
}

}  // namespace

QString AyudaPrint() {
    return u"usage: zorvandia-cli print --bets FILE [--model 820|830] [--per-slip 1..5]\n"
           u"         [--slips A-B | --slip N] [--left L] [--top T] [--orientation 0|1]\n"
           u"         [--no-header] [--no-marks] [--no-stars] [--name TEXT] [--summary]\n"
           u"         (--pdf FILE | --printer NAME) [--lang es|en] [--json]\n\n"
           u"Prints the bets of the file (with stars) as lottery slips, one page a slip,\n"
           u"or with --summary the summary page of the job. Margins are in twips (1/1440\n"
           u"inch) from the page origin and default to the saved print settings;\n"
           u"orientation 0 prints in portrait, 1 in landscape. --pdf writes an A4 PDF\n"
           u"whose origin is the paper's top-left corner. --json prints what was printed\n"
           u"(bets, slips, first, last, pages, summary, output) as one JSON object.\n"
           u"Exit 0 done, 2 input refused (bad option, no bets, a slip range out of\n"
           u"bounds), 1 printer failure.\n"_s;
}

int EjecutarPrint(const QStringList& args, QTextStream& out, QTextStream& err) {
    // The same program folder, and so the same print settings, as the window.
    QCoreApplication::setOrganizationName(u"Kestrova"_s);
    QCoreApplication::setApplicationName(u"ZORVANDIA"_s);
    OpcionesPrint o;
    o.config = LeerConfiguracionImpresion(RutaConfiguracionImpresion());
    const QString error = LeerOpciones(args, o);
    if (o.ayuda) {
        out << AyudaPrint();
        return kSalidaBien;
    }
    if (!error.isEmpty()) {
        err << "zorvandia-cli print: " << error << Qt::endl;
        return kSalidaRechazo;
    }
    PlataformaGrabadora plataforma;
    plataforma.alMostrar = [&err](const QString& texto, Icono) { err << texto << Qt::endl; };

    std::vector<uint8_t> apuestas;
    ContadoresASCII contadores;
    const int32_t leidas =
        ImportarASCII(o.apuestas, apuestas, true, contadores, o.idioma, plataforma);
    if (leidas == 0) return kSalidaRechazo;
    const int32_t boletos = NumeroBoletos(leidas, o.porBoleto);

    QString fallo;
    bool hecho = false;
    TramoBoletos impreso{1, 1, 0};  // the summary is one page
    if (o.resumen) {
        DatosResumen datos{QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat),
                           DireccionWeb(),
                           o.nombre,
                           kOrigenSistemasPropios,
                           {},
                           TextoTipoBoleto(o.modelo),
                           o.porBoleto,
                           boletos,
                           leidas};
        const QStringList lineas = LineasResumen(datos, o.idioma, QLocale::system());
        hecho = Destino(o)(
            [&](QPagedPaintDevice& dispositivo, QString& motivo) {
                OrientarPagina(dispositivo, o.config.OrientacionImpresion);
                return ImprimirResumen(dispositivo, lineas, motivo);
            },
            fallo);
    } else {
        RechazoTramo rechazo;
        // Asking is the window's business: all slips are printed without message 48.
        const auto tramo =
            o.modo == ModoBoletos::Todos
                ? std::optional<TramoBoletos>(TramoBoletos{1, boletos, 0})
                : PedirTramo(o.modo, o.textos, boletos, o.porBoleto, o.idioma, plataforma, rechazo);
        if (!tramo) return kSalidaRechazo;
        TrabajoBoletos trabajo{
            {o.modelo, o.cabecera, o.marcas, o.estrellas, o.nombre, DireccionWeb(), boletos},
            o.porBoleto,
            o.config.MargenIzquierdo,
            o.config.MargenSuperior,
            leidas,
            &apuestas};
        hecho = Destino(o)(
            [&](QPagedPaintDevice& dispositivo, QString& motivo) {
                OrientarPagina(dispositivo, o.config.OrientacionImpresion);
                return ImprimirBoletos(dispositivo, trabajo, *tramo, motivo);
            },
            fallo);
        impreso = *tramo;
    }
    if (!hecho) {
        err << Mensaje(45, o.idioma) << " (" << fallo << ")" << Qt::endl;
        return kSalidaFallo;
    }
    if (o.json)
        out << QJsonDocument(QJsonObject{{u"bets"_s, leidas},
                                         {u"slips"_s, boletos},
                                         {u"first"_s, impreso.primero},
                                         {u"last"_s, impreso.ultimo},
                                         {u"pages"_s, impreso.ultimo - impreso.primero + 1},
                                         {u"summary"_s, o.resumen},
                                         {u"output"_s, o.pdf.isEmpty() ? o.impresora : o.pdf}})
                   .toJson(QJsonDocument::Compact)
            << Qt::endl;
    return kSalidaBien;
}

std::unique_ptr<QCoreApplication> Aplicacion(int& argc, char** argv) {
    if (argc < 2 || QByteArrayView(argv[1]) != "print")
        return std::make_unique<QCoreApplication>(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace zorvandia::cli
