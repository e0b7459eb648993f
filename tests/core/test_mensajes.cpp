/*
 * Checks the message catalogue in Spanish and English, how out-of-range message numbers are
 * handled, the saved language setting and language codes, the compiled translation for each
 * language, and how ValorLegible shortens values for display. The language test writes the real
 * QSettings store through IdiomaGuardado and GuardarIdioma, and removes its key when done.
 */
#include <gtest/gtest.h>

#include <QSettings>
#include <QVariant>
#include <set>

#include "core/Ajustes.h"
#include "core/Idioma.h"
#include "core/Mensajes.h"
#include "core/Traduccion.h"

using namespace zorvandia;
using namespace Qt::StringLiterals;

TEST(Mensajes, CatalogoEnAmbosIdiomas) {
    EXPECT_EQ(Mensaje(Msj::MinimoCincoNumeros, Idioma::Espanol),
              u"AVISO: DEBE SELECCIONAR MINIMO 5 NUMEROS"_s);
    EXPECT_EQ(Mensaje(Msj::MinimoCincoNumeros, Idioma::Ingles), u"WARNING: MINIMUM 5 NUMBERS"_s);
    EXPECT_EQ(
        Mensaje(Msj::BaseSinGuardarContinuar, Idioma::Espanol),
        u"NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA CONTINUAR DE TODAS FORMAS ?"_s);
    EXPECT_EQ(Mensaje(Msj::SoloSePuedenImportar, Idioma::Espanol), u"SOLO SE PUEDEN IMPORTAR "_s);
    EXPECT_EQ(
        Mensaje(Msj::ValoresSustituidos, Idioma::Ingles),
        u"WARNING: There are values out of range (01,02,...,50), \r\nvalues are changed by 01."_s);
    EXPECT_EQ(Mensaje(Msj::SistemaDosVacio, Idioma::Ingles), u"ERROR: SYSTEM 2 IS EMPTY"_s);
    // A language the program does not have reads as the Spanish source.
    EXPECT_EQ(Mensaje(Msj::MinimoCincoNumeros, static_cast<Idioma>(7)),
              Mensaje(Msj::MinimoCincoNumeros, Idioma::Espanol));
}

TEST(Mensajes, FueraDeRangoYTextosCompartidos) {
    for (Idioma idioma : {Idioma::Espanol, Idioma::Ingles}) {
        EXPECT_EQ(Mensaje(Msj::Ninguno, idioma), u"ERROR 1"_s);
        // Any number outside 1 to 70, above or below, reads the same as Msj::Ninguno.
        EXPECT_EQ(Mensaje(static_cast<Msj>(71), idioma), u"ERROR 1"_s);
        EXPECT_EQ(Mensaje(static_cast<Msj>(-3), idioma), u"ERROR 1"_s);
    }
    const std::pair<Msj, Msj> compartidos[] = {
        {Msj::SoloDosEstrellas, Msj::MinimoDosEstrellas},
        {Msj::ErrorAbrirFichero, Msj::ErrorImportarFichero},
        {Msj::NoHaySiguienteBoleto, Msj::SinApuestasGeneradas},
        {Msj::BaseSinGuardarInicializar, Msj::BaseSinGuardarContinuar}};
    // Each pair shares one English text but keeps distinct Spanish texts.
    for (auto [n, como] : compartidos) {
        EXPECT_EQ(Mensaje(n, Idioma::Ingles), Mensaje(como, Idioma::Ingles)) << int(n);
        EXPECT_NE(Mensaje(n, Idioma::Espanol), Mensaje(como, Idioma::Espanol)) << int(n);
    }
    // Every number from 1 up to SistemaDosVacio's 70 must have a text in both languages, so a gap
    // in the catalogue fails here.
    for (int16_t n = 1; n <= 70; ++n) {
        EXPECT_FALSE(Mensaje(static_cast<Msj>(n), Idioma::Espanol).isEmpty()) << n;
        EXPECT_FALSE(Mensaje(static_cast<Msj>(n), Idioma::Ingles).isEmpty()) << n;
    }
}

// The names keep the numbers the catalogue has always had.
TEST(Mensajes, NombresConSusNumeros) {
    EXPECT_EQ(Mensaje(Msj::ErrorImportarFichero, Idioma::Espanol),
              u"ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO"_s);
    EXPECT_EQ(int(Msj::ErrorImprimir), 45);
    EXPECT_EQ(Mensaje(Msj::ErrorImprimir, Idioma::Ingles), u"ERROR: PRINTER ERROR"_s);
    EXPECT_EQ(int(Msj::SistemaDosVacio), 70);
}

TEST(Mensajes, MotivoEntreParentesis) {
    // The reason is added after one space, inside parentheses, in the same way in either language.
    EXPECT_EQ(MensajeConMotivo(Msj::ErrorGuardarFichero, Idioma::Ingles, u"disk full"_s),
              u"ERROR SAVING FILE (disk full)"_s);
    EXPECT_EQ(MensajeConMotivo(Msj::ErrorGuardarFichero, Idioma::Espanol, u"x"_s),
              u"ERROR AL GUARDAR EL FICHERO (x)"_s);
}

// The saved setting and the command line's code, each way; anything unknown
// in the setting falls back to Spanish, and an unknown code is refused.
TEST(Idiomas, AjusteYCodigo) {
    const QString clave = QString::fromUtf16(kClaveIdioma);
    // The stored value is read as a number from 1 to 5, including when it is stored as the string
    // "2"; 0, 6, a missing key and a code such as "en" all give Spanish.
    const std::pair<QVariant, Idioma> ajustes[] = {
        {QVariant(), Idioma::Espanol},  {QVariant(1), Idioma::Espanol},
        {QVariant(2), Idioma::Ingles},  {QVariant(u"2"_s), Idioma::Ingles},
        {QVariant(3), Idioma::Frances}, {QVariant(4), Idioma::Portugues},
        {QVariant(5), Idioma::Aleman},  {QVariant(6), Idioma::Espanol},
        {QVariant(0), Idioma::Espanol}, {QVariant(u"en"_s), Idioma::Espanol}};
    for (const auto& [valor, esperado] : ajustes) {
        // A row with an empty QVariant removes the key, covering the case where nothing was ever
        // saved.
        if (valor.isValid())
            QSettings().setValue(clave, valor);
        else
            QSettings().remove(clave);
        EXPECT_EQ(IdiomaGuardado(), esperado) << valor.toString().toStdString();
    }
    // Each language must survive a save and reload, and a round trip through both its code and its
    // number.
    for (Idioma idioma : kIdiomas) {
        GuardarIdioma(idioma);
        EXPECT_EQ(IdiomaGuardado(), idioma);
        EXPECT_EQ(IdiomaDeCodigo(CodigoIdioma(idioma)), idioma);
        EXPECT_EQ(IdiomaDeNumero(NumeroIdioma(idioma)), idioma);
    }
    // Clears the key so the settings store is left without a saved language.
    QSettings().remove(clave);
    const std::pair<Idioma, QString> codigos[] = {{Idioma::Espanol, u"es"_s},
                                                  {Idioma::Ingles, u"en"_s},
                                                  {Idioma::Frances, u"fr"_s},
                                                  {Idioma::Portugues, u"pt"_s},
                                                  {Idioma::Aleman, u"de"_s}};
    for (const auto& [idioma, codigo] : codigos) EXPECT_EQ(CodigoIdioma(idioma), codigo);
    // The codes are joined with a comma and a space, with Spanish first.
    EXPECT_EQ(CodigosIdiomas(), u"es, en, fr, pt, de"_s);
    EXPECT_EQ(NombrePropioIdioma(Idioma::Aleman), u"Deutsch"_s);
    EXPECT_EQ(NombrePropioIdioma(Idioma::Frances), u"Français"_s);
    // Codes are matched exactly: different case, a trailing space, a region suffix and a language
    // the program lacks are all refused.
    for (const QString& malo : {u""_s, u"EN"_s, u"es "_s, u"it"_s, u"pt_BR"_s})
        EXPECT_FALSE(IdiomaDeCodigo(malo).has_value()) << malo.toStdString();
    EXPECT_FALSE(IdiomaDeNumero(0).has_value());
}

// Every language's compiled translation is in the program: a text of the code
// comes out in each language, Spanish as written; a text no source has comes
// out as given.
TEST(Idiomas, TraduccionesCompiladas) {
    const std::pair<Idioma, QString> volver[] = {{Idioma::Espanol, u"&Volver"_s},
                                                 {Idioma::Ingles, u"&Back"_s},
                                                 {Idioma::Frances, u"&Retour"_s},
                                                 {Idioma::Portugues, u"&Voltar"_s},
                                                 {Idioma::Aleman, u"&Zurück"_s}};
    for (const auto& [idioma, esperado] : volver)
        EXPECT_EQ(En(idioma).translate("DialogoModal", "&Volver"), esperado)
            << CodigoIdioma(idioma).toStdString();
    for (Idioma idioma : kIdiomas)
        EXPECT_EQ(En(idioma).translate("DialogoModal", "Sin traducción ñ"), u"Sin traducción ñ"_s);
}

TEST(Mensajes, ValorLegibleCortaYQuitaControles) {
    // Values of up to 40 characters are kept whole; a longer one keeps its first 40 and ends in an
    // ellipsis. Each control character, such as NUL, CR, LF or ESC, becomes one question mark.
    const std::pair<QString, QString> casos[] = {
        {u"corto"_s, u"corto"_s},
        {QString(40, u'a'), QString(40, u'a')},
        {QString(41, u'a'), QString(40, u'a') + u'…'},
        {u"a\u0000b\r\nc\u001b"_s, u"a?b??c?"_s},
        {u"%1 y %2"_s, u"%1 y %2"_s},
    };
    // Percent placeholders come through as written.
    for (const auto& [valor, legible] : casos) EXPECT_EQ(ValorLegible(valor), legible);
    // A surrogate pair is never split by the cut.
    const QString emojis = QString(39, u'a') + u"\U0001F600\U0001F600"_s;
    // 39 letters plus two emoji make 43 UTF-16 units, and a cut at 40 would fall inside the first
    // emoji, so both emoji go and the ellipsis follows the 39th letter.
    EXPECT_EQ(ValorLegible(emojis), QString(39, u'a') + u'…');
}
