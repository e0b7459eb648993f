/*
 * Implements the print subcommand. EjecutarPrint reads the saved print settings, then lets the
 * options of TablaPrint override them in one OpcionesPrint. It checks that a bet file (unless
 * --calibration) and exactly one destination were given, and only then finds the slip model. It
 * imports the bets, picks the pages with Tramo, and hands a drawing closure built by Dibujo to the
 * destination built by Destino, which calls it on a PDF or a system printer. The option table, the
 * drawing closure and the job built by Trabajo all hold references into the same OpcionesPrint and
 * bet vector, which EjecutarPrint keeps on its stack for the whole run.
 */
#include "cli/ComandoPrint.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <memory>

#include "cli/Progreso.h"
#include "core/Formatos.h"
#include "core/Mensajes.h"
#include "core/Traduccion.h"
#include "files/ImportarASCII.h"
#include "print/ConfiguracionImpresion.h"
#include "print/ModelosUsuario.h"
#include "print/PdfSeguro.h"
#include "print/TrabajoImpresion.h"
#include "ui/Enlaces.h"

namespace zorvandia::cli {

using namespace Qt::StringLiterals;

namespace {

// Everything one print run takes from the command line, plus the model and the saved settings
// filled in around the parse; the option table's setters write straight into these fields.
struct OpcionesPrint {
    QString apuestas, pdf, impresora, nombre;
    QString idModelo = u"820"_s;  // --model, found once the options are read
    // Set by EjecutarPrint from what BuscarModelo returns for idModelo, after every option has
    // been read; the drawing code reads its id and name through ->.
    ModeloImpreso modelo;
    // Bets per slip; --per-slip accepts 1 up to this same constant.
    int porBoleto = kMaxApuestasPorBoleto;
    // Which slips to print; --slips and --slip both switch it and store their raw text in textos,
    // so whichever comes later on the command line wins.
    ModoBoletos modo = ModoBoletos::Todos;
    TextosBoletos textos;
    // Loaded from the saved print settings before parsing, so --left, --top and --orientation
    // replace only the values they name.
    ConfiguracionImpresion config;
    // The --no-* switches clear the first three; --summary sets resumen.
    bool cabecera = true, marcas = true, estrellas = true, resumen = false;
    bool calibracion = false, listarModelos = false;
};

// The ids --model takes, for the completion: the built-in models, then the
// names of the user's files (not read here: a bad one is refused when used).
QStringList IdsModelos() {
    QStringList ids{u"820"_s, u"830"_s};
    const QString carpeta = CarpetaPlantillas();
    // Without a templates folder only the two built-in models are offered.
    if (carpeta.isEmpty()) return ids;
    // Files come in name order; a base name equal to a built-in id is skipped so it is offered
    // once, and a file ExisteModelo rejects is not offered.
    for (const QFileInfo& f : QDir(carpeta).entryInfoList({u"*.json"_s}, QDir::Files, QDir::Name))
        if (const QString id = f.completeBaseName(); !ids.contains(id) && ExisteModelo(id, carpeta))
            ids << id;
    return ids;
}

// Every setter is bound to `o` by reference, so the returned table is only usable while `o` lives.
TablaOpciones TablaPrint(OpcionesPrint& o) {
    // --slips A-B needs exactly one dash: "3-7" stores "3" and "7", while "3-4-5" is refused; the
    // halves stay text and go unchecked to PedirTramo with the slip count.
    const auto tramo = [&o](const QString& v, Idioma idioma) {
        const QStringList partes = v.split(u'-');
        if (partes.size() != 2) return ValorNoValido(v, idioma);
        o.modo = ModoBoletos::Intervalo;
        o.textos.primero = partes[0].trimmed();
        o.textos.ultimo = partes[1].trimmed();
        return QString();
    };
    // --slip N also stores its number as text, and leaves its check to PedirTramo.
    const auto uno = [&o](const QString& v, Idioma) {
        o.modo = ModoBoletos::Uno;
        o.textos.numero = v.trimmed();
        return QString();
    };
    return {
        Fichero(
            u"--bets"_s, o.apuestas,
            {"ComandoPrint", QT_TRANSLATE_NOOP("ComandoPrint", "las apuestas (con estrellas)")}),
        Fichero(u"--pdf"_s, o.pdf,
                {"ComandoPrint", QT_TRANSLATE_NOOP("ComandoPrint", "escribir un PDF A4")}),
        {u"--printer"_s,
         u"NAME"_s,
         {"ComandoPrint", QT_TRANSLATE_NOOP("ComandoPrint", "imprimir en esa cola")},
         Guardar(o.impresora)},
        {u"--model"_s,
         u"820|830|NAME"_s,
         {"ComandoPrint",
          QT_TRANSLATE_NOOP("ComandoPrint",
                            "modelo de boleto: 820, 830 o uno del usuario (--list-models)")},
         [&o](const QString& v, Idioma idioma) {
             // The id is checked when read, so a bad --model fails during parsing; the model
             // itself is only loaded later by BuscarModelo.
             if (!ExisteModelo(v, CarpetaPlantillas())) return ValorNoValido(v, idioma);
             o.idModelo = v;
             return QString();
         },
         false,
         Completar::Lista,
         IdsModelos()},
        {u"--list-models"_s,
         {},
         {"ComandoPrint", QT_TRANSLATE_NOOP("ComandoPrint", "listar los modelos de boleto")},
         Bandera(o.listarModelos)},
        {u"--calibration"_s,
         {},
         {"ComandoPrint",
          QT_TRANSLATE_NOOP("ComandoPrint", "imprimir la página de calibración del modelo")},
         Bandera(o.calibracion)},
        {u"--per-slip"_s,
         u"1..5"_s,
         {"ComandoPrint", QT_TRANSLATE_NOOP("ComandoPrint", "apuestas por boleto")},
         Entero(o.porBoleto, 1, kMaxApuestasPorBoleto)},
        {u"--slips"_s,
         u"A-B"_s,
         {"ComandoPrint", QT_TRANSLATE_NOOP("ComandoPrint", "solo los boletos A a B")},
         tramo},
        {u"--slip"_s,
         u"N"_s,
         {"ComandoPrint", QT_TRANSLATE_NOOP("ComandoPrint", "solo el boleto N")},
         uno},
        {u"--left"_s,
         u"L"_s,
         {"ComandoPrint",
          QT_TRANSLATE_NOOP("ComandoPrint", "margen izquierdo en twips (por defecto el guardado)")},
         Entero(o.config.MargenIzquierdo, INT32_MIN, INT32_MAX)},
        {u"--top"_s,
         u"T"_s,
         {"ComandoPrint",
          QT_TRANSLATE_NOOP("ComandoPrint", "margen superior en twips (por defecto el guardado)")},
         Entero(o.config.MargenSuperior, INT32_MIN, INT32_MAX)},
        {u"--orientation"_s,
         u"0|1"_s,
         {"ComandoPrint", QT_TRANSLATE_NOOP("ComandoPrint", "0 vertical, 1 apaisado")},
         Entero(o.config.OrientacionImpresion, 0, 1)},
        {u"--no-header"_s,
         {},
         {"ComandoPrint", QT_TRANSLATE_NOOP("ComandoPrint", "sin cabecera")},
         Bandera(o.cabecera, false)},
        {u"--no-marks"_s,
         {},
         {"ComandoPrint", QT_TRANSLATE_NOOP("ComandoPrint", "sin marcas de lectura")},
         Bandera(o.marcas, false)},
        {u"--no-stars"_s,
         {},
         {"ComandoPrint", QT_TRANSLATE_NOOP("ComandoPrint", "sin estrellas")},
         Bandera(o.estrellas, false)},
        {u"--name"_s,
         u"TEXT"_s,
         {"ComandoPrint", QT_TRANSLATE_NOOP("ComandoPrint", "nombre del trabajo y del resumen")},
         Guardar(o.nombre)},
        {u"--summary"_s,
         {},
         {"ComandoPrint",
          QT_TRANSLATE_NOOP("ComandoPrint", "imprimir la página resumen del trabajo")},
         Bandera(o.resumen)},
    };
}

// Where the job goes: an A4 PDF whose origin is the paper's corner, written
// through the safe path, or the named system queue.
DestinoImpresion Destino(const OpcionesPrint& o, Idioma idioma) {
    // A non-empty --pdf wins, though EjecutarPrint has already refused runs naming both or
    // neither.
    if (!o.pdf.isEmpty()) return DestinoPdf(o.pdf);
    // The printer is looked up only when the destination asks for its device; a name with no
    // matching queue yields a null device and an error text instead of a printer.
    return DestinoDispositivo([&o, idioma](QString& error) -> std::unique_ptr<QPagedPaintDevice> {
        const QPrinterInfo info = QPrinterInfo::printerInfo(o.impresora);
        if (info.isNull()) {
            error = En(idioma).translate("ComandoPrint", "no hay ninguna impresora llamada ") +
                    ValorLegible(o.impresora);
            return nullptr;
        }
        auto impresora = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        // The job name in the queue is --name, or ZORVANDIA when that is empty.
        impresora->setDocName(o.nombre.isEmpty() ? u"ZORVANDIA"_s : o.nombre);
        return impresora;
    });
}

// The slips the job prints (the summary and the calibration are one page);
// nullopt when the asked range is refused (its message shown).
std::optional<TramoBoletos> Tramo(const OpcionesPrint& o, int32_t boletos, Idioma idioma,
                                  PlataformaCli& plataforma) {
    // Summary and calibration each draw a single page, so the range is fixed at slip 1 to 1
    // whatever the bets.
    if (o.resumen || o.calibracion) return TramoBoletos{1, 1, 0};
    // Asking is the window's business: all slips are printed without Msj::ImprimirTodosLosBoletos.
    if (o.modo == ModoBoletos::Todos) return TramoBoletos{1, boletos, 0};
    RechazoTramo rechazo;
    // Only --slip and --slips reach PedirTramo, which gets the raw texts, the slip count and the
    // platform for its messages.
    return PedirTramo(o.modo, o.textos, boletos, o.porBoleto, idioma, plataforma, rechazo);
}

// Packs the options and bets into a job that keeps the address of `apuestas`, so the vector must
// outlive the job; the slip count comes from the same NumeroBoletos call the rest of the run uses.
TrabajoBoletos Trabajo(const OpcionesPrint& o, const std::vector<uint8_t>& apuestas,
                       int32_t leidas) {
    return {{o.modelo, o.cabecera, o.marcas, o.estrellas, o.nombre, DireccionWeb(),
             NumeroBoletos(leidas, o.porBoleto)},
            o.porBoleto,
            o.config.MargenIzquierdo,
            o.config.MargenSuperior,
            leidas,
            &apuestas};
}

// Draws the job, the summary page, the calibration page or the slips of
// `tramo`, on a device.
DibujoPaginas Dibujo(const OpcionesPrint& o, const std::vector<uint8_t>& apuestas, int32_t leidas,
                     const TramoBoletos& tramo, Idioma idioma) {
    // Computed once here and captured by value for the summary page.
    const int32_t boletos = NumeroBoletos(leidas, o.porBoleto);
    // The closure captures `o` and `apuestas` by reference, so it must run while both live;
    // EjecutarPrint calls it in the same statement that builds it.
    return [&o, &apuestas, leidas, tramo, idioma, boletos](QPagedPaintDevice& dispositivo,
                                                           QString& motivo) {
        // Orientation is set first, whichever kind of page follows.
        OrientarPagina(dispositivo, o.config.OrientacionImpresion);
        // --summary is tested before --calibration, so when both are given only the summary is
        // drawn.
        if (o.resumen) {
            // The date is today's, in the short format of the run language's locale.
            const DatosResumen datos{LocaleDelIdioma(idioma, QLocale::system())
                                         .toString(QDate::currentDate(), QLocale::ShortFormat),
                                     DireccionWeb(),
                                     o.nombre,
                                     kOrigenSistemasPropios,
                                     {},
                                     o.modelo->nombre,
                                     o.porBoleto,
                                     boletos,
                                     leidas};
            return ImprimirResumen(
                dispositivo,
                LineasResumen(datos, idioma, LocaleDelIdioma(idioma, QLocale::system())), motivo);
        }
        if (o.calibracion)
            return ImprimirCalibracion(dispositivo, Trabajo(o, apuestas, leidas), motivo, idioma);
        return ImprimirBoletos(dispositivo, Trabajo(o, apuestas, leidas), tramo, motivo);
    };
}

// --list-models: one line a model ("820  España: Un sorteo 820"), or with
// --json {"models": [{"id": …, "name": …}, …]}; a refused user file is
// named with its fault on stderr.
int ListarModelos(Contexto& c) {
    // User files are read once; each refused file gets its own stderr line before any listing.
    const PlantillasUsuario usuario = LeerPlantillasUsuario(CarpetaPlantillas(), c.idioma());
    for (const QString& error : usuario.errores) c.Mensaje(error);
    QJsonArray lista;
    for (const ModeloImpreso& m : ModelosDisponibles(usuario)) {
        if (c.comunes.json)
            lista.append(QJsonObject{{u"id"_s, m->id}, {u"name"_s, m->nombre}});
        else
            c.out << m->id << u"  "_s << m->nombre << u'\n';
    }
    // With --json the array goes out as one object after the loop; refused files still leave exit
    // code 0.
    if (c.comunes.json) c.Json({{u"models"_s, lista}});
    return kSalidaBien;
}

// Returns the exit code: 0 once printed, 1 when the destination fails, and the default 2 of
// Contexto::Error for what is refused before printing.
int EjecutarPrint(const QStringList& args, Contexto& c) {
    OpcionesPrint o;
    // The print settings of the window (the application has its names).
    o.config = LeerConfiguracionImpresion(RutaConfiguracionImpresion());
    // When Leer yields a code, the run ends with it at once, before anything else is checked.
    if (const auto fin = Leer(args, TablaPrint(o), c)) return *fin;
    // --list-models is handled before the checks below, so it needs neither --bets nor a
    // destination.
    if (o.listarModelos) return ListarModelos(c);
    if (o.apuestas.isEmpty() && !o.calibracion)
        return c.Error(En(c.idioma()).translate("ComandoPrint", "falta --bets FILE"));
    // Equal emptiness means both or neither were given, and exactly one destination is required.
    if (o.pdf.isEmpty() == o.impresora.isEmpty())
        return c.Error(En(c.idioma()).translate("ComandoPrint", "dé --pdf FILE o --printer NAME"));
    QString falloModelo;
    // The model is resolved only now, so its error comes after the option checks.
    const auto modelo = BuscarModelo(o.idModelo, CarpetaPlantillas(), c.idioma(), falloModelo);
    if (!modelo) return c.Error(falloModelo);
    o.modelo = *modelo;
    PlataformaCli plataforma;
    // From here on, the platform's messages, such as the importer's, go to stderr through
    // Contexto::Mensaje.
    c.Conectar(plataforma);
    std::vector<uint8_t> apuestas;
    ContadoresASCII contadores;
    int32_t leidas = 0;
    if (!o.apuestas.isEmpty()) {
        // While `lectura` lives, those messages start with "--bets FILE: "; it ends with this
        // block.
        const FicheroEnLectura lectura(c, u"--bets"_s, o.apuestas);
        leidas = ImportarASCII(o.apuestas, apuestas, true, contadores, c.idioma(), plataforma);
    }
    // No bets read ends the run with code 2 and no message of its own, except for a calibration
    // page, which needs none.
    if (leidas == 0 && !o.calibracion) return kSalidaRechazo;
    const int32_t boletos = NumeroBoletos(leidas, o.porBoleto);
    const std::optional<TramoBoletos> tramo = Tramo(o, boletos, c.idioma(), plataforma);
    if (!tramo) return kSalidaRechazo;
    // Only slip printing checks the model's boxes against the job; an empty text means nothing is
    // missing.
    if (!o.resumen && !o.calibracion)
        if (const QString falta = FaltanCajas(Trabajo(o, apuestas, leidas), *tramo, c.idioma());
            !falta.isEmpty())
            return c.Error(falta);

    QString fallo;
    // The progress line is shown only around the drawing, and it is erased before any result is
    // written.
    LineaProgreso progreso(c);
    progreso.Mostrar(En(c.idioma()).translate("ComandoPrint", "imprimiendo…"));
    // Destino supplies the device and Dibujo the drawing; `fallo` receives the reason when either
    // fails.
    const bool hecho =
        Destino(o, c.idioma())(Dibujo(o, apuestas, leidas, *tramo, c.idioma()), fallo);
    progreso.Borrar();
    if (!hecho)
        return c.Error((o.pdf.isEmpty() ? u"--printer "_s + ValorLegible(o.impresora)
                                        : u"--pdf "_s + ValorLegible(o.pdf, 200)) +
                           u": "_s + MensajeConMotivo(Msj::ErrorImprimir, c.idioma(), fallo),
                       kSalidaFallo);
    if (c.comunes.json) {
        // pages_count is the width of the range: slips 3 to 7 give 5, and summary or calibration
        // give 1.
        QJsonObject json{{u"bets_count"_s, leidas},
                         {u"slips_count"_s, boletos},
                         {u"first"_s, tramo->primero},
                         {u"last"_s, tramo->ultimo},
                         {u"pages_count"_s, tramo->ultimo - tramo->primero + 1},
                         {u"summary"_s, o.resumen},
                         {u"output"_s, o.pdf.isEmpty() ? o.impresora : o.pdf}};
        // calibration is only present when true, while summary is always written.
        if (o.calibracion) json.insert(u"calibration"_s, true);
        c.Json(json);
    }
    return kSalidaBien;
}

}  // namespace

// Describes the print subcommand: its name, usage line, translatable help texts, a factory for its
// option table, and EjecutarPrint as its entry point.
Subcomando SubcomandoPrint() {
    return {
        u"print"_s,
        {},
        u"--bets FILE (--pdf FILE | --printer NAME)"_s,
        {"ComandoPrint",
         QT_TRANSLATE_NOOP("ComandoPrint",
                           "imprimir un fichero de apuestas en boletos, a PDF o a una impresora")},
        {"ComandoPrint",
         QT_TRANSLATE_NOOP(
             "ComandoPrint",
             "Imprime las apuestas del fichero (con estrellas) en boletos, un boleto por "
             "página, o con --summary la página resumen del trabajo. Los márgenes van en "
             "twips (1/1440 de pulgada) desde el origen de la página y por defecto son los "
             "de la configuración de impresión guardada. --pdf escribe un PDF A4 cuyo origen "
             "es la esquina superior izquierda del papel. --calibration (sin --bets) imprime "
             "el contorno de todas las casillas del modelo para ajustar los márgenes. Los "
             "modelos del usuario son ficheros JSON de la carpeta «modelos» del programa "
             "(docs/slip-model.md); --list-models los lista.")},
        [] {
            // Static so the table's references stay valid after this lambda returns; EjecutarPrint
            // never reads it, since it builds its own OpcionesPrint.
            static OpcionesPrint o;
            return TablaPrint(o);
        },
        EjecutarPrint};
}

}  // namespace zorvandia::cli
