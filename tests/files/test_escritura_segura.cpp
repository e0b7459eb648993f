// Writing files: a full disk, special files and large listings.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <thread>

#include "core/Mensajes.h"
#include "core/PlataformaGrabadora.h"
#include "files/AccionesBase.h"
#include "files/CarpetaPrograma.h"
#include "files/DocumentoXML.h"
#include "files/EscrituraSegura.h"
#include "files/GuardarApuestas.h"
#include "files/JsonApuestas.h"
#include "files/ListadoApuestas.h"
#include "tests/apoyo/AyudaPruebas.h"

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
    // Writes to the path; true when it reported success. Failure reasons
    // (message boxes included) go to `detalle`.
    std::function<bool(const QString&, QString&)> escribir;
};

std::vector<Escritor> Escritores() {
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
             VistaBase vista;
             Estado estado;
             estado.BaseGuardada = false;
             PlataformaGrabadora p;
             DialogosFichero dialogos;
             p.rutasGuardar.enqueue(r);
             const bool hecho = GuardarBase(vista, estado, dialogos, p);
             for (const auto& m : p.mensajes) d += m.texto;
             return hecho || !d.startsWith(Mensaje(28, estado.Idioma)) || estado.BaseGuardada;
         }},
        {"GuardarApuestas",
         [](const QString& r, QString& d) {
             Estado estado;
             estado.ApuestasFinales = Apuestas(5000);
             PlataformaGrabadora p;
             DialogosFichero dialogos;
             p.rutasGuardar.enqueue(r);
             const bool hecho = GuardarApuestas(kGuardarEnFichero, 5000, estado, dialogos, p);
             for (const auto& m : p.mensajes) d += m.texto;
             return hecho || !d.startsWith(Mensaje(7, estado.Idioma));
         }},
    };
}

bool EsFifo(const QString& ruta) {
    struct stat st {};
    return ::stat(QFile::encodeName(ruta).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

}  // namespace

// A full disk (file size limit, SIGXFSZ ignored, in a child process): every
// writer reports the failure with its message and the old file stays whole.
TEST(EscrituraSegura, DiscoLlenoDejaElAnteriorYDiceElFallo) {
    for (const Escritor& e : Escritores()) {
        SCOPED_TRACE(e.nombre);
        QTemporaryDir carpeta;
        const QString ruta = Escribir(carpeta, u"destino.xml"_s, "contenido anterior");
        const int codigo = EnProcesoHijo([&] {
            LimitarTamanoFicheros(200);
            QString detalle;
            return e.escribir(ruta, detalle) || detalle.isEmpty() ? 1 : 0;
        });
        EXPECT_EQ(codigo, 0) << "the failure was not reported";
        EXPECT_EQ(Leer(ruta), "contenido anterior");
        EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files), QStringList{u"destino.xml"_s});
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
    QByteArray leido;
    std::thread lector([&] {
        QFile f(fifo);
        if (f.open(QIODevice::ReadOnly)) leido = f.readAll();
    });
    bool hecho = false;
    for (int intento = 0; intento < 500 && !hecho; ++intento) {
        hecho = escribir(fifo, error);
        if (!hecho) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    lector.join();
    EXPECT_TRUE(hecho) << error.toStdString();
    EXPECT_EQ(leido, "01 02 03 04 05\n");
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
