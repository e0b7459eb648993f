// Writing files: every writer of the program on a full disk, /dev/full, a
// folder, a FIFO nobody reads and a read-only folder; special files and large
// listings.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <iostream>
#include <utility>

#include "core/Mensajes.h"
#include "core/PlataformaGrabadora.h"
#include "core/Proceso.h"
#include "files/AccionesBase.h"
#include "files/CarpetaPrograma.h"
#include "files/DocumentoXML.h"
#include "files/EscrituraSegura.h"
#include "files/GuardarApuestas.h"
#include "files/JsonApuestas.h"
#include "files/ListadoApuestas.h"
#include "print/ConfiguracionImpresion.h"
#include "print/LogicaImprimir.h"
#include "print/PdfSeguro.h"
#include "tests/apoyo/AyudaImpresion.h"
#include "tests/apoyo/AyudaPruebas.h"
#include "tests/apoyo/DestinosFallidos.h"
#include "tools/AlgebraSesion.h"
#include "tools/GeneradorEnvio.h"

extern char** environ;

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

namespace {

// `n` bets 01 02 03 04 05 + stars 01 02, the same row repeated.
std::vector<uint8_t> Apuestas(size_t n) {
    std::vector<uint8_t> v;
    v.reserve(n * kAnchoApuestaFinal);
    for (size_t i = 0; i < n; ++i) v.insert(v.end(), {1, 2, 3, 4, 5, 1, 2});
    return v;
}

struct Escritor {
    const char* nombre;
    EscritorPrueba escribir;
};

QString Mensajes(const PlataformaGrabadora& p) {
    QString texto;
    for (const auto& m : p.mensajes) texto += m.texto;
    return texto;
}

// An unsaved base saved to `r` as the File menu saves it; its messages in `d`.
bool GuardarBaseSinGuardar(const QString& r, QString& d, Estado& estado) {
    VistaBase vista;
    estado.BaseGuardada = false;
    PlataformaGrabadora p;
    DialogosFichero dialogos;
    p.rutasGuardar.enqueue(r);
    const bool hecho = GuardarBase(vista, estado, dialogos, p);
    d = Mensajes(p);
    return hecho;
}

// Runs zorvandia-cli from this (child) process without Qt: a plain spawn
// keeps the limits of the child; its standard error is the reason.
bool Cli(const QStringList& args, QString& detalle) {
    std::vector<QByteArray> bytes{QByteArrayLiteral(ZORVANDIA_CLI_PATH)};
    for (const QString& a : args) bytes.push_back(QFile::encodeName(a));
    std::vector<char*> argv;
    for (QByteArray& b : bytes) argv.push_back(b.data());
    argv.push_back(nullptr);
    int tuberia[2];
    if (::pipe(tuberia) != 0) return false;
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_adddup2(&acciones, tuberia[1], 2);
    posix_spawn_file_actions_addopen(&acciones, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&acciones, tuberia[0]);
    pid_t pid = 0;
    const int fallo = ::posix_spawn(&pid, argv[0], &acciones, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&acciones);
    ::close(tuberia[1]);
    QByteArray error;
    char trozo[4096];
    for (ssize_t n; (n = ::read(tuberia[0], trozo, sizeof trozo)) > 0;) error.append(trozo, n);
    ::close(tuberia[0]);
    int estado = 0;
    if (fallo != 0 || ::waitpid(pid, &estado, 0) != pid) return false;
    detalle = QString::fromUtf8(error);
    return WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
}

// The final bets of a calculation, and of a BASE file's report, written by --out.
bool CliCalcOut(const QString& r, QString& d) {
    return Cli({u"calc"_s, u"--numbers"_s, u"1-7"_s, u"--stars"_s, u"1,2"_s, u"--out"_s, r}, d);
}

bool CliReportOut(const QString& r, QString& d) {
    return Cli({u"report"_s, u"summary"_s, u"--base"_s, Datos("base_calculo.xml"), u"--out"_s, r},
               d);
}

// The slips of three bets drawn on a PDF device.
bool DibujarBoletos(QPagedPaintDevice& dispositivo, QString& error) {
    static const std::vector<uint8_t> apuestas = Apuestas(3);
    const TrabajoBoletos trabajo{{}, 1, 1000, 1000, 3, &apuestas};
    return ImprimirBoletos(dispositivo, trabajo, {1, 3, 0}, error);
}

// Every writer of the program; `entradas` holds the input files of the
// command-line rows.
std::vector<Escritor> Escritores(const QTemporaryDir& entradas) {
    const QString apuestas =
        Escribir(entradas, u"apuestas.txt"_s, "01 02 03 04 05 01 02\n06 07 08 09 10 03 04\n");
    return {
        {"EscribirTexto",
         [](const QString& r, QString& d) { return EscribirTexto(r, QString(70000, u'x'), d); }},
        {"GuardarListadoApuestas",
         [](const QString& r, QString& d) {
             return GuardarListadoApuestas(r, Apuestas(5000), true, d);
         }},
        {"EscribirJsonConApuestas",
         [](const QString& r, QString& d) {
             return EscribirSeguro(
                 r,
                 [](QIODevice& f) {
                     return EscribirJsonConApuestas(f, {{u"count"_s, 5000}}, u"bets"_s,
                                                    Apuestas(5000));
                 },
                 d);
         }},
        {"DocumentoXML::Guardar",
         [](const QString& r, QString& d) {
             DocumentoXML doc;
             QString texto = u"<XML>"_s;
             for (int i = 0; i < 2000; ++i) texto += u"<E a='%1'/>"_s.arg(i);
             doc.CargarTexto(texto + u"</XML>"_s);
             return doc.Guardar(r, &d);
         }},
        {"GuardarBase",
         [](const QString& r, QString& d) {
             Estado estado;
             const bool hecho = GuardarBaseSinGuardar(r, d, estado);
             return hecho || !d.startsWith(Mensaje(Msj::ErrorGuardarFichero, estado.Idioma)) ||
                    estado.BaseGuardada;
         }},
        {"GuardarApuestas",
         [](const QString& r, QString& d) {
             Estado estado;
             estado.ApuestasFinales = Apuestas(5000);
             PlataformaGrabadora p;
             DialogosFichero dialogos;
             p.rutasGuardar.enqueue(r);
             const bool hecho = GuardarApuestas(kGuardarEnFichero, 5000, estado, dialogos, p);
             d = Mensajes(p);
             return hecho || !d.startsWith(Mensaje(Msj::ErrorGuardarReduccion, estado.Idioma));
         }},
        {"GuardarResultadoAlgebra",
         [](const QString& r, QString& d) {
             return GuardarResultadoAlgebra(r, Apuestas(5000), ReglaEstrellas::DosFijas, d);
         }},
        {"GuardarGeneradas",
         [](const QString& r, QString& d) {
             PlataformaGrabadora p;
             p.rutasGuardar.enqueue(r);
             const bool hecho = GuardarGeneradas(Apuestas(5000), Idioma::Espanol, p);
             d = Mensajes(p);
             return hecho || !d.startsWith(Mensaje(Msj::ErrorGuardarReduccion, Idioma::Espanol));
         }},
        {"GuardarConfiguracionImpresion",
         [](const QString& r, QString& d) {
             return GuardarConfiguracionImpresion(r, ConfiguracionImpresion{500, 600, 1}, d);
         }},
        {"EscribirPdfSeguro",
         [](const QString& r, QString& d) { return EscribirPdfSeguro(r, {}, DibujarBoletos, d); }},
        {"LogicaImprimir a un PDF",
         [](const QString& r, QString& d) {
             static const std::vector<uint8_t> tres = Apuestas(3);
             ConfiguracionImpresion config;
             PlataformaGrabadora p;
             LogicaImprimir logica(config, {kOrigenEscrutador, 3, &tres, {}, {}}, Idioma::Ingles, p,
                                   {});
             ValoresImprimir v = logica.ValoresIniciales();
             v.modo = ModoBoletos::Uno;  // one slip: no question asked first
             v.textos.numero = u"1"_s;
             RechazoTramo rechazo;
             const bool hecho = logica.Imprimir(v, DestinoPdf(r), rechazo);
             d = Mensajes(p);
             return hecho || !d.startsWith(Mensaje(Msj::ErrorImprimir, Idioma::Ingles));
         }},
        {"cli print --pdf",
         [apuestas](const QString& r, QString& d) {
             return Cli({u"print"_s, u"--bets"_s, apuestas, u"--pdf"_s, r}, d);
         }},
        {"cli print --summary --pdf",
         [apuestas](const QString& r, QString& d) {
             return Cli({u"print"_s, u"--bets"_s, apuestas, u"--summary"_s, u"--pdf"_s, r}, d);
         }},
        {"cli calc --out", CliCalcOut},
        {"cli report --out", CliReportOut},
        {"cli algebra --out",
         [apuestas](const QString& r, QString& d) {
             return Cli({u"algebra"_s, u"sort"_s, u"--system1"_s, apuestas, u"--out"_s, r}, d);
         }},
        {"cli generate --out",
         [](const QString& r, QString& d) {
             return Cli({u"generate"_s, u"--numbers"_s, u"1-10"_s, u"--stars"_s, u"1-3"_s,
                         u"--count"_s, u"5"_s, u"--seed"_s, u"7"_s, u"--out"_s, r},
                        d);
         }},
        {"cli own-system --out",
         [apuestas](const QString& r, QString& d) {
             return Cli({u"own-system"_s, u"--source"_s, apuestas, u"--numbers"_s, u"1-10"_s,
                         u"--stars"_s, u"1-4"_s, u"--out"_s, r},
                        d);
         }},
        {"cli guarantees --holes",
         [apuestas](const QString& r, QString& d) {
             return Cli({u"guarantees"_s, u"--bets"_s, apuestas, u"--numbers"_s, u"1-10"_s,
                         u"--level"_s, u"3"_s, u"--holes"_s, r},
                        d);
         }},
    };
}

bool EsFifo(const QString& ruta) {
    struct stat st {};
    return ::stat(QFile::encodeName(ruta).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

}  // namespace

// Every writer on every failing target (a full disk through the file size
// limit with SIGXFSZ ignored, /dev/full, a folder, a FIFO nobody reads, a
// read-only folder), each in a child process: the failure is reported with
// its reason, the old file stays whole and no temporary file is left.
TEST(EscrituraSegura, CadaEscritorEnCadaDestinoFallido) {
    AsegurarAplicacion();  // fonts for the PDF rows, before any child starts
    QTemporaryDir entradas;
    qputenv("XDG_DATA_HOME", entradas.filePath(u"datos"_s).toUtf8());
    for (const Escritor& e : Escritores(entradas)) {
        for (const DestinoFallido& d : DestinosFallidos()) {
            SCOPED_TRACE(std::string(e.nombre) + " / " + d.nombre);
            const QString fallo = ProbarDestinoFallido(d, e.escribir);
            if (fallo.startsWith(u"SKIPPED"_s))
                std::cout << "[ SKIPPED  ] " << d.nombre << ": " << fallo.toStdString() << '\n';
            else
                EXPECT_EQ(fallo, QString());
        }
    }
}

// Under a file-size limit with SIGXFSZ at its default (as a shell's ulimit -f
// leaves it), each program turns the signal into an error it reports, instead
// of dying: the command line by itself, the desktop program through the start
// both share.
TEST(EscrituraSegura, LimiteDeTamanoConLaSenalPorDefecto) {
    DestinoFallido limite = DestinosFallidos().front();  // an old file, a small limit
    limite.nombre = "límite de tamaño, SIGXFSZ por defecto";
    limite.enHijo = [] {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit tamano{8, 8};
        return ::setrlimit(RLIMIT_FSIZE, &tamano) == 0;
    };
    const std::pair<const char*, EscritorPrueba> escritores[] = {
        {"cli calc --out", CliCalcOut},
        {"cli report --out", CliReportOut},
        {"GuardarBase tras el arranque del programa",
         [](const QString& r, QString& d) {
             PrepararProceso();
             Estado estado;
             return GuardarBaseSinGuardar(r, d, estado) || !d.contains(u"File too large"_s);
         }},
    };
    for (const auto& [nombre, escribir] : escritores) {
        SCOPED_TRACE(nombre);
        EXPECT_EQ(ProbarDestinoFallido(limite, escribir), QString());
    }
}

// A target that is not a regular file is written in place or refused, never
// replaced by a regular file, and nothing waits for a reader that never comes.
TEST(EscrituraSegura, DestinosQueNoSonFicherosNoSeReemplazan) {
    QTemporaryDir carpeta;
    const auto escribir = [](const QString& ruta, QString& error) {
        return EscribirSeguro(
            ruta, [](QIODevice& d) { return EscribirTodo(d, "01 02 03 04 05\n"); }, error);
    };
    QString error;

    const QString fifo = carpeta.filePath(u"tuberia"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_FALSE(escribir(fifo, error)) << "nobody reads the FIFO";
    EXPECT_FALSE(error.isEmpty());
    // With a reader present the first attempt writes: the reader's end is
    // opened without waiting for a writer, and the short text fits in the pipe.
    const int lectura = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(lectura, 0);
    QFile lector;
    ASSERT_TRUE(lector.open(lectura, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    EXPECT_TRUE(escribir(fifo, error)) << error.toStdString();
    EXPECT_EQ(lector.readAll(), "01 02 03 04 05\n");
    lector.close();
    EXPECT_TRUE(EsFifo(fifo));

    EXPECT_TRUE(escribir(u"/dev/null"_s, error)) << error.toStdString();
    EXPECT_TRUE(QFileInfo(u"/dev/null"_s).exists() && !QFileInfo(u"/dev/null"_s).isFile());

    const QString sub = carpeta.filePath(u"sub"_s);
    ASSERT_TRUE(QDir().mkpath(sub));
    EXPECT_FALSE(escribir(sub, error));
    EXPECT_TRUE(QFileInfo(sub).isDir());
}

// The listing of the window is streamed: writing 3 million bets (66 MB of
// text) fits in 48 MiB more address space than the bets themselves take.
TEST(EscrituraSegura, ListadoGrandeConMemoriaAcotada) {
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(u"apuestas.txt"_s);
    constexpr size_t kApuestas = 3'000'000;
    const int codigo = EnProcesoHijo([&] {
        Estado estado;
        estado.ApuestasFinales = Apuestas(kApuestas);
        PlataformaGrabadora p;
        DialogosFichero dialogos;
        p.rutasGuardar.enqueue(ruta);
        LimitarMemoriaExtra(48L << 20);
        try {
            return GuardarApuestas(kGuardarEnFichero, kApuestas, estado, dialogos, p) ? 0 : 1;
        } catch (...) {
            return 2;
        }
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(QFileInfo(ruta).size(), static_cast<qint64>(kApuestas) * 22);
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readLine(), "01 02 03 04 05 01 02\r\n");
}

TEST(ListadoApuestas, FormatoDeLineas) {
    const std::vector<uint8_t> apuestas = {1, 2, 3, 4, 5, 1, 2, 10, 20, 30, 40, 50, 10, 11};
    struct Caso {
        bool estrellas;
        FinLinea fin;
        QByteArray esperado;
    };
    const Caso casos[] = {
        {true, FinLinea::CRLF, "01 02 03 04 05 01 02\r\n10 20 30 40 50 10 11\r\n"},
        {false, FinLinea::CRLF, "01 02 03 04 05\r\n10 20 30 40 50\r\n"},
        {true, FinLinea::LF, "01 02 03 04 05 01 02\n10 20 30 40 50 10 11\n"},
    };
    QTemporaryDir carpeta;
    for (const Caso& c : casos) {
        QString error;
        const QString ruta = carpeta.filePath(u"l.txt"_s);
        ASSERT_TRUE(GuardarListadoApuestas(ruta, apuestas, c.estrellas, error, c.fin));
        EXPECT_EQ(Leer(ruta), c.esperado);
    }
}
