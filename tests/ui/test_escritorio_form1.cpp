// The main window's desktop logic without a window: the shortcut table, the
// recent-file list (order, bounds, hostile settings, a restart), the caption
// with the BASE file, and the final bets as clipboard lines.
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "core/Mensajes.h"
#include "core/PlataformaGrabadora.h"
#include "core/Version.h"
#include "ui/ArgumentosPrograma.h"
#include "ui/AtajosForm1.h"
#include "ui/FicherosRecientes.h"
#include "ui/PortapapelesApuestas.h"
#include "ui/TextosForm1.h"

using namespace zorvandia;
using namespace Qt::StringLiterals;

// Tests the main window's desktop helpers with no widgets. Recent-file functions take and return
// plain QStringLists. Reading them back from a QSettings file bounds, deduplicates and drops bad
// entries. PlataformaGrabadora records the messages and opened paths that a real platform would
// show, so each check can inspect the exact text and icon. The remaining tests cover shortcut
// texts, the title built from a base path and a saved flag, how a command line names the base
// file, and formatting the final bets as clipboard rows.
TEST(AtajosForm1, LaTablaDeTeclas) {
    QStringList vistos;
    for (const AtajoMenu& a : AtajosPrincipal())
        vistos << a.accion + u'=' + a.tecla.toString(QKeySequence::PortableText);
    EXPECT_EQ(vistos, (QStringList{u"menuManual=F1"_s, u"menuCalcularCombinacion=F5"_s,
                                   u"menuAbrirBaseXML=Ctrl+O"_s, u"menuGuardarBaseXML=Ctrl+S"_s,
                                   u"menuImprimirCombinacion=Ctrl+P"_s, u"menuSalir=Ctrl+Q"_s}));
}

TEST(FicherosRecientes, ElUltimoPrimeroSinRepetirYConTope) {
    QStringList l;
    for (int i = 0; i < 8; ++i) l = AnadirReciente(l, u"/b/%1.xml"_s.arg(i));
    // Adding 0 to 7 leaves 7 first and 2 last with no repeats, so the list keeps the newest
    // kMaxRecientes, six here.
    EXPECT_EQ(l.size(), kMaxRecientes);
    EXPECT_EQ(l.first(), u"/b/7.xml"_s);
    EXPECT_EQ(l.last(), u"/b/2.xml"_s);
    // Re-adding a listed path moves it to the front instead of duplicating it, and the size stays
    // the same.
    l = AnadirReciente(l, u"/b/4.xml"_s);
    EXPECT_EQ(l.mid(0, 3), (QStringList{u"/b/4.xml"_s, u"/b/7.xml"_s, u"/b/6.xml"_s}));
    EXPECT_EQ(l.size(), kMaxRecientes);
    // An empty path leaves the list unchanged.
    EXPECT_EQ(AnadirReciente(l, QString()), l);
    EXPECT_EQ(QuitarReciente(l, u"/b/7.xml"_s).size(), kMaxRecientes - 1);
    // Entries are numbered from 1 with an accelerator mark, show only the file name, and double a
    // literal '&' so the menu displays it.
    EXPECT_EQ(TextoReciente(0, u"/x/R&D base.xml"_s), u"&1 R&&D base.xml"_s);
}

TEST(FicherosRecientes, SobreviveAlReinicioYAcotaLoLeido) {
    QTemporaryDir carpeta;
    const QString ini = carpeta.filePath(u"ajustes.ini"_s);
    {
        QSettings ajustes(ini, QSettings::IniFormat);
        GuardarRecientes(ajustes, {u"/a.xml"_s, u"/b.xml"_s});
    }
    EXPECT_EQ(LeerRecientes(QSettings(ini, QSettings::IniFormat)),
              (QStringList{u"/a.xml"_s, u"/b.xml"_s}));

    // What the settings may hold instead: too many entries, empty or huge
    // paths, repeats, a single path, a number.
    struct Caso {
        const char* nombre;
        QVariant valor;
        QStringList esperado;
    };
    QStringList muchas;
    for (int i = 0; i < 10000; ++i) muchas << u"/r/%1.xml"_s.arg(i);
    // One character over kLargoMaximoRuta is enough for a path to be rejected.
    const QString enorme(kLargoMaximoRuta + 1, u'x');
    // Expected results: too many entries cut to the first kMaxRecientes, empty and over-long paths
    // dropped, repeats keep their first position, a lone string read as a one-entry list, and an
    // absent value read as empty.
    const Caso casos[] = {
        {"muchas", muchas, muchas.mid(0, kMaxRecientes)},
        {"vacias y enorme", QStringList{QString(), enorme, u"/c.xml"_s}, {u"/c.xml"_s}},
        {"repetidas",
         QStringList{u"/c.xml"_s, u"/d.xml"_s, u"/c.xml"_s},
         {u"/c.xml"_s, u"/d.xml"_s}},
        {"una sola", u"/e.xml"_s, {u"/e.xml"_s}},
        {"nada", QVariant(), {}},
    };
    for (const Caso& c : casos) {
        QSettings ajustes(ini, QSettings::IniFormat);
        // Each case overwrites the same key in the same file, so no value carries over from the
        // previous case.
        ajustes.setValue(QString::fromUtf16(kClaveRecientes), c.valor);
        EXPECT_EQ(LeerRecientes(ajustes), c.esperado) << c.nombre;
    }
}

TEST(FicherosRecientes, UnFicheroQueYaNoEstaLoDice) {
    QTemporaryDir carpeta;
    PlataformaGrabadora plataforma;
    const QString ruta = carpeta.filePath(u"base.xml"_s);
    EXPECT_FALSE(ComprobarReciente(ruta, Idioma::Espanol, plataforma));
    EXPECT_FALSE(ComprobarReciente(carpeta.path(), Idioma::Ingles, plataforma));  // a folder
    // A missing file and a folder each yield one error message; only the first message's text is
    // checked.
    ASSERT_EQ(plataforma.mensajes.size(), 2);
    EXPECT_EQ(plataforma.mensajes[0].texto, Mensaje(Msj::ErroresAlAbrirBase, Idioma::Espanol) +
                                                u"\r\nNo se encuentra el fichero: "_s + ruta);
    EXPECT_EQ(plataforma.mensajes[0].icono, Icono::Error);
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // An empty file is enough to pass, and success adds no message.
    EXPECT_TRUE(ComprobarReciente(ruta, Idioma::Espanol, plataforma));
    EXPECT_EQ(plataforma.mensajes.size(), 2);
}

// The BASE file of the desktop program's command line: a path (made absolute
// against the working folder) or a file manager's file:// URL; none, or only
// options, name no file.
TEST(ArgumentosPrograma, ElFicheroBaseNombrado) {
    const struct {
        QStringList argumentos;
        QString esperado;
    } casos[] = {
        {{u"zorvandia"_s}, {}},
        {{u"zorvandia"_s, u"mi base.xml"_s}, u"/casa/mi base.xml"_s},
        {{u"zorvandia"_s, u"../otra/b.xml"_s}, u"/otra/b.xml"_s},
        {{u"zorvandia"_s, u"/datos/c.xml"_s}, u"/datos/c.xml"_s},
        {{u"zorvandia"_s, u"file:///datos/mi%20base.xml"_s}, u"/datos/mi base.xml"_s},
        {{u"zorvandia"_s, u"--desconocida"_s, u"d.xml"_s}, u"/casa/d.xml"_s},
    };
    // Relative paths resolve against "/casa", and "../" collapses ("/casa/../otra" gives "/otra").
    // A file URL is percent-decoded, and an unknown option is skipped in favour of the next
    // argument.
    for (const auto& c : casos)
        EXPECT_EQ(FicheroBaseEnArgumentos(c.argumentos, u"/casa"_s), c.esperado)
            << c.argumentos.join(u' ').toStdString();
}

TEST(TituloPrincipal, ConLaBaseYSuMarca) {
    struct Caso {
        QString ruta;
        bool guardada;
        QString titulo;
    };
    const Caso casos[] = {
        {{}, true, NombreYVersion()},
        {{}, false, NombreYVersion() + u" *"_s},
        {u"/home/u/mi base.xml"_s, true, NombreYVersion() + u" - mi base.xml"_s},
        {u"/home/u/mi base.xml"_s, false, NombreYVersion() + u" - mi base.xml *"_s},
    };
    // The title adds " - " and the file name only when there is a path, and " *" when the base is
    // unsaved. With no arguments it is the name and version alone.
    for (const Caso& c : casos) EXPECT_EQ(TituloPrincipal(c.ruta, c.guardada), c.titulo);
    EXPECT_EQ(TituloPrincipal(), NombreYVersion());
    EXPECT_EQ(TextoCopiarApuestas(Idioma::Ingles), u"Copy tickets"_s);
}

TEST(PortapapelesApuestas, LineasDelListadoOMensaje2) {
    Estado e;
    e.Idioma = Idioma::Ingles;
    e.ApuestasFinales = {1, 2, 3, 4, 5, 6, 7, 10, 20, 30, 40, 50, 1, 11};
    PlataformaGrabadora plataforma;
    // A count of 0 returns an empty string and posts SinApuestasGeneradas.
    EXPECT_EQ(LineasApuestasFinales(0, e, plataforma), QString());
    EXPECT_EQ(plataforma.Textos(), QStringList{Mensaje(Msj::SinApuestasGeneradas, Idioma::Ingles)});
    // Fourteen numbers split into two bets give seven per row, each number zero-padded to two
    // digits and each row ending in "\n". Success posts no further message.
    EXPECT_EQ(LineasApuestasFinales(2, e, plataforma),
              u"01 02 03 04 05 06 07\n10 20 30 40 50 01 11\n"_s);
    EXPECT_EQ(plataforma.mensajes.size(), 1);
}
