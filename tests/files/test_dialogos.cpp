/*
 * Tests DialogosFichero. The checks cover the request each caller sends to the platform (title,
 * filter list for each language, flags, initial name) and the settings it keeps between calls.
 * PlataformaGrabadora records every request and replays queued paths. PlataformaConFiltro also
 * overrides the filter index the user ends on.
 */
#include <gtest/gtest.h>

#include "core/PlataformaGrabadora.h"
#include "files/DialogosFichero.h"

using namespace zorvandia;
using namespace Qt::StringLiterals;

namespace {

// A user who ends on a chosen filter of the list.
struct PlataformaConFiltro : PlataformaGrabadora {
    // Zero keeps the index the request carried. Any other value replaces it in the result.
    int filtroElegido = 0;
    ResultadoDialogo DialogoAbrir(const PeticionDialogo& p) override {
        ResultadoDialogo r = PlataformaGrabadora::DialogoAbrir(p);
        if (filtroElegido > 0) r.indiceFiltro = filtroElegido;
        return r;
    }
};

}  // namespace

TEST(Dialogos, PeticionDeCadaLlamador) {
    PlataformaGrabadora p;
    DialogosFichero d;
    d.AbrirBASE(p, Idioma::Espanol);
    // An empty name falls back to "Sin guardar.xml", even in English.
    d.GuardarBASE(p, Idioma::Ingles, QString());
    d.AbrirASCII(p, Idioma::Espanol);
    // The third argument switches the title and filters to another set.
    d.AbrirASCII(p, Idioma::Ingles, true);
    ASSERT_EQ(p.dialogos.size(), 4);
    EXPECT_EQ(p.dialogos[0].titulo, u"Abrir una BASE de ZORVANDIA en XML"_s);
    // The filter list is description and pattern pairs, each ended by '|'.
    EXPECT_EQ(p.dialogos[0].filtros, u"Fichero BASE (*.XML)|*.XML|Todos los archivos (*.*)|*.*|"_s);
    EXPECT_TRUE(p.dialogos[0].debeExistir);
    EXPECT_TRUE(p.dialogos[0].nombreInicial.isEmpty());
    EXPECT_EQ(p.dialogos[1].titulo, u"Save XML file"_s);
    EXPECT_EQ(p.dialogos[1].filtros, u"Base File (*.XML)|*.XML|All Files (*.*)|*.*|"_s);
    EXPECT_EQ(p.dialogos[1].nombreInicial, u"Sin guardar.xml"_s);
    EXPECT_TRUE(p.dialogos[1].preguntarSobrescribir);
    EXPECT_EQ(p.dialogos[2].titulo, u"Abrir Fichero"_s);
    EXPECT_EQ(p.dialogos[2].filtros,
              u"Ficheros de Apuestas (*.TXT)|*.TXT|Ficheros de Apuestas (*.ASC)|*.ASC|"
              u"Todos los archivos (*.*)|*.*|"_s);
    EXPECT_EQ(p.dialogos[3].titulo, u"Open System"_s);
    EXPECT_EQ(p.dialogos[3].filtros,
              u"Files (*.TXT)|*.TXT|Files (*.ASC)|*.ASC|All Files (*.*)|*.*|"_s);
}

TEST(Dialogos, ElFiltroElegidoSeRecuerdaEntreLlamadores) {
    PlataformaConFiltro p;
    DialogosFichero d;
    p.filtroElegido = 2;
    p.rutasAbrir.enqueue(u"/datos/sistema.asc"_s);
    EXPECT_EQ(d.AbrirASCII(p, Idioma::Espanol), u"/datos/sistema.asc"_s);
    // Only the file name, without its folder, is kept as the title.
    EXPECT_EQ(d.ajustes.DialogoTituloFichero, u"sistema.asc"_s);
    p.filtroElegido = 0;
    d.AbrirBASE(p, Idioma::Espanol);  // cancelled, opened on the remembered filter
    EXPECT_EQ(p.dialogos.last().indiceFiltro, 2);
    EXPECT_TRUE(d.ajustes.DialogoFichero.isEmpty());
    // A cancel clears the file and sets the result to 0.
    EXPECT_EQ(d.ajustes.DialogoResultado, 0);
    EXPECT_EQ(d.ajustes.DialogoIndiceFiltro, 2);  // a cancel keeps it

    // An index past the list opens on the first filter.
    p.filtroElegido = 3;
    p.rutasAbrir.enqueue(u"/datos/todo.dat"_s);
    d.AbrirASCII(p, Idioma::Espanol);
    d.GuardarBASE(p, Idioma::Espanol, u"mia.xml"_s);
    // Index 3 was valid for the three ASCII filters, but the save dialog has only two.
    EXPECT_EQ(p.dialogos.last().indiceFiltro, 1);
    // The ASCII callers always start on the first filter.
    d.AbrirASCII(p, Idioma::Espanol);
    EXPECT_EQ(p.dialogos.last().indiceFiltro, 1);
}

TEST(Dialogos, NombrePorDefectoCortadoA254YRutaHastaElNulo) {
    PlataformaGrabadora p;
    DialogosFichero d;
    // A 300-character default name reaches the dialog cut to its first 254 characters.
    d.GuardarBASE(p, Idioma::Espanol, QString(300, u'n'));
    EXPECT_EQ(p.dialogos[0].nombreInicial, QString(254, u'n'));
    // The returned path has a NUL followed by extra text. Everything from the NUL on is dropped.
    p.rutasGuardar.enqueue(u"/d/elegida.xml"_s + QChar(u'\0') + u"basura"_s);
    EXPECT_EQ(d.GuardarBASE(p, Idioma::Espanol, u"x.xml"_s), u"/d/elegida.xml"_s);
    EXPECT_EQ(d.ajustes.DialogoFichero, u"/d/elegida.xml"_s);
    EXPECT_EQ(d.ajustes.DialogoResultado, 1);
    EXPECT_EQ(CortarEnNulo(u"sin nulo"_s), u"sin nulo"_s);
    // Counts description and pattern pairs: the ASCII list has three.
    EXPECT_EQ(NumeroFiltros(FiltrosASCII(Idioma::Espanol)), 3);
}
