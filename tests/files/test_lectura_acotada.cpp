// Reading that neither crashes nor hangs: imports from a changing file, a
// pipe or an endless device, BASE files beyond any sane size or shape, and the
// values a message echoes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <iostream>

#include "core/Mensajes.h"
#include "core/PlataformaGrabadora.h"
#include "files/ImportarASCII.h"
#include "files/LecturaBase.h"
#include "tests/apoyo/AyudaImpresion.h"
#include "tests/apoyo/AyudaPruebas.h"
#include "tests/apoyo/EjecutarCli.h"
#include "tests/apoyo/ServidorHttp.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

namespace {

struct Importacion {
    int32_t apuestas = -1;
    std::vector<uint8_t> matriz;
    ContadoresASCII contadores;
    PlataformaGrabadora plataforma;
    QString Mensaje() const {
        return plataforma.mensajes.isEmpty() ? QString() : plataforma.mensajes.last().texto;
    }
};

// A FIFO at `ruta` whose bytes wait for the next reader: written and closed
// before it comes (a holding reader keeps them in the pipe until then), so
// the reader meets a FIFO with data and no writer left. The bytes must fit
// the pipe's buffer.
class FifoConBytes {
  public:
    FifoConBytes(const QString& ruta, const QByteArray& bytes) {
        const QByteArray nativa = QFile::encodeName(ruta);
        ::mkfifo(nativa.constData(), 0600);
        retener_ = ::open(nativa.constData(), O_RDONLY | O_NONBLOCK);
        const int escritor = ::open(nativa.constData(), O_WRONLY | O_NONBLOCK);
        EXPECT_EQ(::write(escritor, bytes.constData(), static_cast<size_t>(bytes.size())),
                  bytes.size());
        ::close(escritor);
    }
    ~FifoConBytes() { ::close(retener_); }

  private:
    int retener_ = -1;
};

QByteArray Lineas(int n) {
    QByteArray texto;
    for (int i = 0; i < n; ++i) texto += "01 02 03 04 05 01 02\r\n";
    return texto;
}

}  // namespace

// The file shrinks while it is read (another program may change it while the
// window yields): a read error, not a crash.
TEST(ImportacionAcotada, FicheroQueCambiaAlLeerloEsUnError) {
    QTemporaryDir carpeta;
    const QString ruta = Escribir(carpeta, u"sistema.txt"_s, Lineas(40000));
    Importacion r;
    r.apuestas = ImportarASCII(ruta, r.matriz, true, r.contadores, Idioma::Ingles, r.plataforma,
                               [&](int32_t k) {
                                   if (k == 8000) QFile::resize(ruta, 100);
                               });
    EXPECT_EQ(r.apuestas, 0);
    EXPECT_TRUE(r.matriz.empty());
    EXPECT_EQ(r.Mensaje(), Mensaje(Msj::ErrorImportarFichero, Idioma::Ingles) +
                               u" (the file changed while it was read)"_s);
}

// A pipe has no size: its bets are read all the same.
TEST(ImportacionAcotada, DesdeUnaTuberia) {
    QTemporaryDir carpeta;
    const QString fifo = carpeta.filePath(u"tuberia"_s);
    const FifoConBytes tuberia(fifo, Lineas(3) + "10 20 30 40 50 10 11");
    Importacion r;
    r.apuestas = ImportarASCII(fifo, r.matriz, true, r.contadores, Idioma::Espanol, r.plataforma);
    EXPECT_EQ(r.apuestas, 4);
    EXPECT_EQ(r.contadores.ContadorNumeros[50], 1);
    EXPECT_TRUE(r.plataforma.mensajes.isEmpty());
}

// An endless device has no line end: refused once a line passes any real length.
TEST(ImportacionAcotada, DispositivoSinFinSeRechaza) {
    Importacion r;
    r.apuestas =
        ImportarASCII(u"/dev/zero"_s, r.matriz, true, r.contadores, Idioma::Ingles, r.plataforma);
    EXPECT_EQ(r.apuestas, 0);
    EXPECT_EQ(r.Mensaje(),
              Mensaje(Msj::ErrorImportarFichero, Idioma::Ingles) + u" (line too long)"_s);
}

// Values echoed in the message: cut with "…", never garbling the text, no
// control characters.
TEST(ImportacionAcotada, ValoresEnLosMensajes) {
    struct Caso {
        const char* nombre;
        QByteArray linea;
        QString detalle;
    };
    const QByteArray largo(20000, 'x');
    const Caso casos[] = {
        {"marcador", "01 02 %1%2 04 05 06 07", u"not a number '%1%2' in ticket 1"_s},
        {"largo", "01 02 " + largo + " 04 05 06 07",
         u"not a number '"_s + QString(40, u'x') + u"…' in ticket 1"_s},
        {"control", "01 02 0\x1b[2J 04 05 06 07", u"not a number '0?[2J' in ticket 1"_s},
    };
    QTemporaryDir carpeta;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Importacion r;
        r.apuestas = ImportarASCII(Escribir(carpeta, u"s.txt"_s, c.linea), r.matriz, true,
                                   r.contadores, Idioma::Ingles, r.plataforma);
        EXPECT_EQ(r.Mensaje(),
                  Mensaje(Msj::ErrorImportarFichero, Idioma::Ingles) + u" ("_s + c.detalle + u')');
    }

    // UTF-16 text: the NUL bytes of its characters never reach the message.
    Importacion r;
    const QString utf16 = u"01 02 03 04 05 06 07\r\n"_s;
    const QByteArray bytes(reinterpret_cast<const char*>(utf16.utf16()), utf16.size() * 2);
    ImportarASCII(Escribir(carpeta, u"u.txt"_s, bytes), r.matriz, true, r.contadores,
                  Idioma::Ingles, r.plataforma);
    ASSERT_FALSE(r.Mensaje().isEmpty());
    EXPECT_FALSE(r.Mensaje().contains(QChar(0)));
}

// BASE files beyond any real one (huge, endless, nested or attributed beyond
// reason) give the same error line as an unreadable file, at once.
TEST(LecturaBaseAcotada, DocumentosDesmedidosSonIlegibles) {
    QTemporaryDir carpeta;
    VistaBase vista;
    Estado estado;
    const QString ilegible =
        CargarBase(carpeta.filePath(u"no-existe.xml"_s), vista, estado).ErroresXML;
    ASSERT_FALSE(ilegible.isEmpty());

    QByteArray atributos = "<XML><BASE><E";
    for (int i = 0; i < 200000; ++i) atributos += " a" + QByteArray::number(i) + "='1'";
    atributos += "/></BASE></XML>";
    const struct {
        const char* nombre;
        QString ruta;
    } casos[] = {
        {"/dev/zero", u"/dev/zero"_s},
        {"profundo",
         Escribir(carpeta, u"p.xml"_s,
                  QByteArray("<a>").repeated(100000) + QByteArray("</a>").repeated(100000))},
        {"atributos", Escribir(carpeta, u"a.xml"_s, atributos)},
        {"enorme", Escribir(carpeta, u"e.xml"_s,
                            "<XML><BASE>" + QByteArray(17 << 20, ' ') + "</BASE></XML>")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(CargarBase(c.ruta, vista, estado).ErroresXML, ilegible);
    }
}

// A value of a BASE file echoed in the error list is cut and keeps the text whole.
TEST(LecturaBaseAcotada, ValoresEcoCortados) {
    QTemporaryDir carpeta;
    const QByteArray valor = "%1" + QByteArray(100000, '7');
    const QString ruta =
        Escribir(carpeta, u"b.xml"_s,
                 "<XML><BASE><CombinacionGanadora valor='" + valor + "'/></BASE></XML>");
    VistaBase vista;
    Estado estado;
    estado.Idioma = Idioma::Ingles;
    EXPECT_EQ(CargarBase(ruta, vista, estado).ErroresXML, u"WINNING NUMBERS : '"_s +
                                                              QString::fromLatin1(valor.left(40)) +
                                                              u"…' is not a whole number\r\n"_s);
}

namespace {

// The hostile inputs of the reader table, made at a path.
struct EntradaHostil {
    const char* nombre;
    // Makes the input at `ruta` for this reader's kind of file.
    std::function<void(const QString& ruta, const QByteArray& nul)> preparar;
};

void Enlazar(const QString& ruta, const char* destino) {
    ASSERT_EQ(::symlink(destino, QFile::encodeName(ruta).constData()), 0);
}

std::vector<EntradaHostil> EntradasHostiles() {
    return {
        {"/dev/zero", [](const QString& r, const QByteArray&) { Enlazar(r, "/dev/zero"); }},
        {"FIFO sin escritor",
         [](const QString& r, const QByteArray&) {
             ASSERT_EQ(::mkfifo(QFile::encodeName(r).constData(), 0600), 0);
         }},
        {"1 GB disperso",
         [](const QString& r, const QByteArray&) {
             QFile f(r);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             ASSERT_TRUE(f.resize(qint64{1} << 30));
         }},
        {"línea de 10 MB",
         [](const QString& r, const QByteArray&) {
             QFile f(r);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(QByteArray(10 << 20, '1'));
             f.write("\n");
         }},
        {"bytes NUL",
         [](const QString& r, const QByteArray& nul) {
             QFile f(r);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(nul);
         }},
    };
}

// A reader of the program as the command line runs it: the arguments that
// read `ruta`, the exit code a hostile input must give, and a file of that
// kind with a NUL byte inside a value.
struct LectorCli {
    const char* nombre;
    std::function<QStringList(const QString& ruta)> args;
    int codigo;
    QByteArray nul;
    // Where the program finds the input under the run's own folders
    // ("datos/…" the data folder, "ajustes/…" the settings folder); empty
    // when the arguments name it.
    QString enCarpeta = {};
};

// The run's address space is limited to 1 GiB (set in the child, before the
// program starts): a reader that grows with its input dies instead.
void LimitarMemoria(QProcess& p) {
    p.setChildProcessModifier([] {
        constexpr rlim_t kMemoriaLectores = rlim_t{1} << 30;
        const rlimit limite{kMemoriaLectores, kMemoriaLectores};
        ::setrlimit(RLIMIT_AS, &limite);
    });
}

}  // namespace

// Every reader (bets, a reference system, an own system's source, the
// analysis, a BASE file, draws, config_imp.txt, a user's slip model, the
// settings file) against /dev/zero, a FIFO
// nobody writes to, a 1 GB sparse file, a 10 MB line and NUL bytes: each is
// refused (config_imp.txt gives the defaults and printing goes on), at once,
// within 1 GiB of address space. The times are printed, never asserted.
TEST(LectoresAcotados, TablaDeEntradasHostiles) {
    QTemporaryDir carpeta;
    const QString buenas = Escribir(carpeta, u"buenas.txt"_s, Lineas(3));
    const QString pdf = carpeta.filePath(u"salida.pdf"_s);
    const QByteArray apuestasNul = Bytes("01 02 03 04 05 06 07\r\n01 0\0002 03 04 05 06 07\r\n");
    const std::vector<LectorCli> lectores = {
        {"apuestas (check --bets)",
         [](const QString& r) {
             return QStringList{u"check"_s, u"--bets"_s, r, u"--winning"_s, u"none"_s};
         },
         2, apuestasNul},
        {"referencia (guarantees --reference)",
         [buenas](const QString& r) {
             return QStringList{u"guarantees"_s, u"--bets"_s, buenas, u"--reference"_s, r};
         },
         2, Bytes("01 02 03 04 05\r\n01 0\0002 03 04 05\r\n")},
        {"origen de un sistema propio (own-system --source)",
         [](const QString& r) {
             return QStringList{u"own-system"_s, u"--source"_s, r,       u"--numbers"_s,
                                u"1-10"_s,       u"--stars"_s,  u"1-4"_s};
         },
         2, apuestasNul},
        {"análisis (analyze --bets)",
         [](const QString& r) {
             return QStringList{u"analyze"_s, u"--bets"_s, r};
         },
         2, apuestasNul},
        {"BASE (calc --base)",
         [](const QString& r) {
             return QStringList{u"calc"_s, u"--base"_s, r};
         },
         2, Bytes("<XML><BASE><Numeros valor='1\0002'/></BASE></XML>")},
        {"sorteos (check --draws)",
         [buenas](const QString& r) {
             return QStringList{u"check"_s, u"--bets"_s, buenas, u"--draws"_s, r};
         },
         2, Bytes("d,1,2,3,4,5,1,2\nd,5\0junk9,6,7,8,9,1,2\n")},
        {"config_imp.txt (print)",
         [buenas, pdf](const QString&) {
             return QStringList{u"print"_s, u"--bets"_s, buenas, u"--pdf"_s, pdf};
         },
         0, Bytes("5\00000\r\n600\r\n1\r\n"), u"datos/Kestrova/ZORVANDIA/config_imp.txt"_s},
        {"modelo de boleto (print --model)",
         [buenas, pdf](const QString&) {
             return QStringList{u"print"_s, u"--bets"_s,  buenas,     u"--pdf"_s,
                                pdf,        u"--model"_s, u"hostil"_s};
         },
         2, Bytes("{\"format\": \"zorvandia-slip\0-model\"}"),
         u"datos/Kestrova/ZORVANDIA/modelos/hostil.json"_s},
        {"ajustes (--version)", [](const QString&) { return QStringList{u"--version"_s}; }, 0,
         Bytes("[interfaz]\nidioma=2\0x\n"), u"ajustes/Kestrova/ZORVANDIA.conf"_s},
    };
    for (const LectorCli& l : lectores) {
        for (const EntradaHostil& e : EntradasHostiles()) {
            SCOPED_TRACE(std::string(l.nombre) + " / " + e.nombre);
            QTemporaryDir caso;
            ASSERT_TRUE(QDir().mkpath(caso.filePath(u"datos/Kestrova/ZORVANDIA"_s)));
            const QString ruta = caso.filePath(l.enCarpeta.isEmpty() ? u"entrada"_s : l.enCarpeta);
            ASSERT_TRUE(QDir().mkpath(QFileInfo(ruta).path()));
            e.preparar(ruta, l.nul);
            QElapsedTimer reloj;
            reloj.start();
            const SalidaCli s = EjecutarCliPreparado(l.args(ruta), [&](QProcess& p) {
                QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
                entorno.insert(u"XDG_DATA_HOME"_s, caso.filePath(u"datos"_s));
                entorno.insert(u"XDG_CONFIG_HOME"_s, caso.filePath(u"ajustes"_s));
                p.setProcessEnvironment(entorno);
                LimitarMemoria(p);
            });
            std::cout << "[ TIEMPO   ] " << l.nombre << " / " << e.nombre << ": " << reloj.elapsed()
                      << " ms\n";
            EXPECT_EQ(s.codigo, l.codigo) << s.err.toStdString();
            if (l.codigo != 0) {
                EXPECT_FALSE(s.err.trimmed().isEmpty());
            }
        }
    }
}

// The version file arrives over HTTP, not from a file: its bound is the
// download's size limit. A flood of 10 MB and a body with NUL bytes end the
// check with its failure (exit 1), at once and within the same memory.
TEST(LectoresAcotados, FicheroDeVersion) {
    AsegurarAplicacion();
    struct Caso {
        const char* nombre;
        RespuestaHttp respuesta;
    };
    const Caso casos[] = {
        {"10 MB", {200, {}, false, qint64{10} << 20}},
        {"bytes NUL",
         {200, Bytes("<XML><A><PROGRAMA nombre='ZORVANDIA' version='9\0.1'/></A></XML>")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ServidorHttp servidor(c.respuesta);
        ASSERT_NE(servidor.Puerto(), 0);
        QElapsedTimer reloj;
        reloj.start();
        const SalidaCli s =
            EjecutarCliPreparado({u"version"_s, u"--site"_s, servidor.Direccion()}, LimitarMemoria);
        std::cout << "[ TIEMPO   ] version / " << c.nombre << ": " << reloj.elapsed() << " ms\n";
        EXPECT_EQ(s.codigo, 1) << s.err.toStdString();
    }
}
