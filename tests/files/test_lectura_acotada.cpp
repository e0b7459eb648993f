// Reading that neither crashes nor hangs: imports from a changing file, a
// pipe or an endless device, BASE files beyond any sane size or shape, and the
// values a message echoes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>
#include <thread>

#include "core/Mensajes.h"
#include "core/PlataformaGrabadora.h"
#include "files/ImportarASCII.h"
#include "files/LecturaBase.h"
#include "tests/apoyo/AyudaPruebas.h"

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
    r.apuestas =
        ImportarASCII(ruta, r.matriz, true, r.contadores, kIngles, r.plataforma, [&](int32_t k) {
            if (k == 8000) QFile::resize(ruta, 100);
        });
    EXPECT_EQ(r.apuestas, 0);
    EXPECT_TRUE(r.matriz.empty());
    EXPECT_EQ(r.Mensaje(), Mensaje(1, kIngles) + u" (the file changed while it was read)"_s);
}

// A pipe has no size: its bets are read all the same.
TEST(ImportacionAcotada, DesdeUnaTuberia) {
    QTemporaryDir carpeta;
    const QString fifo = carpeta.filePath(u"tuberia"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    std::thread escritor([&] {
        QFile f(fifo);
        if (f.open(QIODevice::WriteOnly)) f.write(Lineas(3) + "10 20 30 40 50 10 11");
    });
    Importacion r;
    r.apuestas = ImportarASCII(fifo, r.matriz, true, r.contadores, kEspanol, r.plataforma);
    escritor.join();
    EXPECT_EQ(r.apuestas, 4);
    EXPECT_EQ(r.contadores.ContadorNumeros[50], 1);
    EXPECT_TRUE(r.plataforma.mensajes.isEmpty());
}

// An endless device has no line end: refused once a line passes any real length.
TEST(ImportacionAcotada, DispositivoSinFinSeRechaza) {
    Importacion r;
    r.apuestas = ImportarASCII(u"/dev/zero"_s, r.matriz, true, r.contadores, kIngles, r.plataforma);
    EXPECT_EQ(r.apuestas, 0);
    EXPECT_EQ(r.Mensaje(), Mensaje(1, kIngles) + u" (line too long)"_s);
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
                                   r.contadores, kIngles, r.plataforma);
        EXPECT_EQ(r.Mensaje(), Mensaje(1, kIngles) + u" ("_s + c.detalle + u')');
    }

    // UTF-16 text: the NUL bytes of its characters never reach the message.
    Importacion r;
    const QString utf16 = u"01 02 03 04 05 06 07\r\n"_s;
    const QByteArray bytes(reinterpret_cast<const char*>(utf16.utf16()), utf16.size() * 2);
    ImportarASCII(Escribir(carpeta, u"u.txt"_s, bytes), r.matriz, true, r.contadores, kIngles,
                  r.plataforma);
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
    estado.Idioma = kIngles;
    EXPECT_EQ(CargarBase(ruta, vista, estado).ErroresXML, u"WINNING NUMBERS : '"_s +
                                                              QString::fromLatin1(valor.left(40)) +
                                                              u"…' is not a whole number\r\n"_s);
}
