// The settings file as both programs meet it, run through zorvandia-cli: a
// damaged file (a FIFO, a device, a huge or a folder) is set aside at once
// with one note and the run goes on with the defaults; a saved value the
// matching option would refuse is ignored with one note per key.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <utility>

#include "core/Version.h"
#include "tests/apoyo/EjecutarCli.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

namespace {

// The program's settings file in the runs' settings folder.
QString FicheroAjustes() {
    return CarpetaAjustesCli() + u"/Kestrova/ZORVANDIA.conf"_s;
}

bool Existe(const QString& ruta) {
    struct stat st {};
    return ::lstat(QFile::encodeName(ruta).constData(), &st) == 0;
}

void Borrar(const QString& ruta) {
    if (QFileInfo(ruta).isDir() && !QFileInfo(ruta).isSymLink())
        QDir(ruta).removeRecursively();
    else
        QFile::remove(ruta);
}

struct AjusteDanado {
    const char* nombre;
    std::function<void(const QString& ruta)> preparar;
};

const AjusteDanado kDanados[] = {
    {"FIFO sin escritor",
     [](const QString& r) { ASSERT_EQ(::mkfifo(QFile::encodeName(r).constData(), 0600), 0); }},
    {"enlace a /dev/zero",
     [](const QString& r) {
         ASSERT_EQ(::symlink("/dev/zero", QFile::encodeName(r).constData()), 0);
     }},
    {"1 GB disperso",
     [](const QString& r) {
         QFile f(r);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         ASSERT_TRUE(f.resize(qint64{1} << 30));
     }},
    {"carpeta", [](const QString& r) { ASSERT_TRUE(QDir().mkpath(r)); }},
};

}  // namespace

// Each damaged file: the run answers at once, says so once on stderr naming
// the file, leaves the file set aside, and the next run starts clean.
TEST(CliAjustes, FicheroDanadoSeApartaYSeSigue) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(FicheroAjustes()).path()));
    const QString apartado = FicheroAjustes() + u".damaged"_s;
    for (const AjusteDanado& d : kDanados) {
        SCOPED_TRACE(d.nombre);
        Borrar(FicheroAjustes());
        Borrar(apartado);
        d.preparar(FicheroAjustes());
        const SalidaCli s = EjecutarCli({u"--version"_s, u"--lang"_s, u"en"_s});
        EXPECT_EQ(s.codigo, 0) << s.err.toStdString();
        EXPECT_EQ(s.out, u"zorvandia-cli "_s + QString::fromUtf16(kVersionPrograma) + u'\n');
        EXPECT_EQ(s.err.count(u'\n'), 1) << s.err.toStdString();
        EXPECT_TRUE(s.err.contains(FicheroAjustes())) << s.err.toStdString();
        EXPECT_TRUE(s.err.contains(u"set aside as "_s + apartado)) << s.err.toStdString();
        EXPECT_FALSE(Existe(FicheroAjustes()));
        EXPECT_TRUE(Existe(apartado));

        const SalidaCli otra = EjecutarCli({u"--version"_s});
        EXPECT_EQ(otra.codigo, 0);
        EXPECT_TRUE(otra.err.isEmpty()) << otra.err.toStdString();
        Borrar(apartado);
    }
}

// A saved value outside what the option takes: the default, and one note
// naming the key, however often the run reads it.
TEST(CliAjustes, ValorNoValidoSeIgnoraConUnAviso) {
    struct Caso {
        QString clave;
        QVariant valor;
        QString ajuste;  // as the note writes it
    };
    const Caso casos[] = {
        {u"trabajo/hilos"_s, 100000, u"trabajo/hilos=100000"_s},
        {u"trabajo/hilos"_s, u"muchos"_s, u"trabajo/hilos=muchos"_s},
        {u"juego/estrellas"_s, 13, u"juego/estrellas=13"_s},
        {u"interfaz/idioma"_s, 7, u"interfaz/idioma=7"_s},
    };
    // A reduction on the worker threads, in the 11-star game.
    const QStringList calculo{u"calc"_s,   u"--numbers"_s, u"1-12"_s, u"--stars"_s,
                              u"1,11"_s,   u"--type"_s,    u"1"_s,    u"--no-cycles"_s,
                              u"--json"_s, u"--lang"_s,    u"en"_s};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ajuste.toStdString());
        GuardarAjusteCli(c.clave, c.valor);
        const SalidaCli s = EjecutarCli(calculo);
        GuardarAjusteCli(c.clave, QVariant());
        ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
        EXPECT_EQ(s.err.count(c.ajuste), 1) << s.err.toStdString();
        EXPECT_EQ(s.err.count(u'\n'), 1) << s.err.toStdString();
        EXPECT_TRUE(s.err.contains(u"the default is used"_s)) << s.err.toStdString();
        EXPECT_EQ(Json(s)[u"reduced_count"_s].toInt(),
                  Json(EjecutarCli(calculo))[u"reduced_count"_s].toInt());
    }
    // Values the options take pass without a word.
    for (const auto& [clave, valor] :
         {std::pair{u"trabajo/hilos"_s, QVariant(1)}, std::pair{u"juego/estrellas"_s, QVariant(12)},
          std::pair{u"interfaz/idioma"_s, QVariant(2)}}) {
        GuardarAjusteCli(clave, valor);
        const SalidaCli s = EjecutarCli(calculo);
        GuardarAjusteCli(clave, QVariant());
        EXPECT_EQ(s.codigo, 0);
        EXPECT_TRUE(s.err.isEmpty()) << s.err.toStdString();
    }
}
