/*
 * Builds the user-facing texts in the chosen language. These are a numbered catalogue of 70
 * Spanish sources, a second line for two of them, short notes on out-of-range or repeated values,
 * and helpers that make a raw value or a menu caption fit to show. The Spanish strings are marked
 * with QT_TRANSLATE_NOOP in the "Mensajes" context, which leaves them unchanged at run time while
 * the translation tools collect them. En(idioma) then looks each one up for the language.
 */
#include "core/Mensajes.h"
#include "core/Traduccion.h"

#include <array>

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

// The catalogue's Spanish sources; entry n is at n - 1. Some entries share
// their English with another one.
const std::array<const char*, 70>& Catalogo() {
    // A function-local static, built on the first call. Entries must stay in Msj order with no
    // gaps, because Mensaje reads entry n at index n - 1. The trailing number comments give that
    // n.
    static const std::array<const char*, 70> catalogo{
        QT_TRANSLATE_NOOP("Mensajes", "ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO"),  // 1
        QT_TRANSLATE_NOOP("Mensajes", "ERROR: No hay apuestas generadas"),                    // 2
        QT_TRANSLATE_NOOP("Mensajes", "SOLO SE PUEDEN IMPORTAR "),                            // 3
        QT_TRANSLATE_NOOP("Mensajes", " APUESTAS"),                                           // 4
        QT_TRANSLATE_NOOP("Mensajes",
                          "AVISO: Se han detectado valores distintos de (01,02,...,50) al "
                          "importar algunas apuestas, "),                                  // 5
        QT_TRANSLATE_NOOP("Mensajes", "AVISO: Se han importado 0 apuestas."),              // 6
        QT_TRANSLATE_NOOP("Mensajes", "ERROR AL GUARDAR EL FICHERO CON LA REDUCCION"),     // 7
        QT_TRANSLATE_NOOP("Mensajes", "ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS"),  // 8
        QT_TRANSLATE_NOOP("Mensajes", "AVISO: DEBE SELECCIONAR MINIMO 5 NUMEROS"),         // 9
        QT_TRANSLATE_NOOP("Mensajes",
                          "NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA CONTINUAR DE TODAS "
                          "FORMAS ?"),                                                // 10
        QT_TRANSLATE_NOOP("Mensajes", "AVISO: DEBE SELECCIONAR MINIMO 2 ESTRELLAS"),  // 11
        QT_TRANSLATE_NOOP("Mensajes",
                          "ERROR: Se han generado 0 apuestas después de condicionar, cambie las "
                          "condiciones"),                                      // 12
        QT_TRANSLATE_NOOP("Mensajes", "AVISO: tiene que marcar 5 números"),    // 13
        QT_TRANSLATE_NOOP("Mensajes", "AVISO: tiene que marcar 2 estrellas"),  // 14
        QT_TRANSLATE_NOOP("Mensajes",
                          "ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MAYOR QUE 0"),  // 15
        QT_TRANSLATE_NOOP(
            "Mensajes",
            "HAY UN FICHERO IMPORTADO Y SE BORRARA, ¿ DESEA CONTINUAR DE TODAS FORMAS ?"),    // 16
        QT_TRANSLATE_NOOP("Mensajes", "AVISO: ES OBLIGATORIO SELECCIONAR SOLO 2 ESTRELLAS"),  // 17
        QT_TRANSLATE_NOOP("Mensajes",
                          "ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MENOR O IGUAL QUE EL Nº DE "
                          "APUESTAS DEL SISTEMA TOTAL (tiene "),                        // 18
        QT_TRANSLATE_NOOP("Mensajes", " apuestas)"),                                    // 19
        QT_TRANSLATE_NOOP("Mensajes", "ERROR: La suma mínima debe ser mayor que 15"),   // 20
        QT_TRANSLATE_NOOP("Mensajes", "ERROR: La suma máxima debe ser menor que 240"),  // 21
        QT_TRANSLATE_NOOP("Mensajes",
                          "ERROR: La suma mínima no puede ser mayor que la suma máxima"),  // 22
        QT_TRANSLATE_NOOP("Mensajes", "ERROR: No se permiten valores nulos"),              // 23
        QT_TRANSLATE_NOOP("Mensajes", "ERROR en GRUPO"),                                   // 24
        QT_TRANSLATE_NOOP("Mensajes", " : Debe rellenar al menos un acierto"),             // 25
        QT_TRANSLATE_NOOP("Mensajes",
                          " : No ha marcado ningún número y hay aciertos seleccionados"),  // 26
        QT_TRANSLATE_NOOP("Mensajes", "INTRODUZCA UN NOMBRE DE FICHERO"),                  // 27
        QT_TRANSLATE_NOOP("Mensajes", "ERROR AL GUARDAR EL FICHERO"),                      // 28
        QT_TRANSLATE_NOOP("Mensajes", "EL FICHERO YA EXISTE, ¿ DESEA SOBREESCRIBIRLO ?"),  // 29
        QT_TRANSLATE_NOOP("Mensajes", "ERROR AL ABRIR EL FICHERO"),                        // 30
        QT_TRANSLATE_NOOP("Mensajes", "ERRORES detectados al abrir la BASE:"),             // 31
        QT_TRANSLATE_NOOP("Mensajes", "ERROR: Hay 0 apuestas importadas"),                 // 32
        QT_TRANSLATE_NOOP("Mensajes",
                          "ERROR: Cantidad de números seleccionados del sistema DESTINO(en rojo) "
                          "distinto del sistema ORIGEN"),  // 33
        QT_TRANSLATE_NOOP("Mensajes",
                          "ERROR: Cantidad de estrellas seleccionadas del sistema DESTINO(en rojo) "
                          "distinto del sistema ORIGEN"),  // 34
        QT_TRANSLATE_NOOP("Mensajes",
                          "ERROR: Algún número DESTINO(en rojo) no tiene asignado número ORIGEN "
                          "(Rellene los Combos)"),  // 35
        QT_TRANSLATE_NOOP("Mensajes",
                          "ERROR: Ese número del sistema ORIGEN ya esta seleccionado"),  // 36
        QT_TRANSLATE_NOOP("Mensajes",
                          "ERROR: Esa estrella del sistema ORIGEN ya esta seleccionada"),  // 37
        QT_TRANSLATE_NOOP("Mensajes", "NO EXISTE NINGUN FICHERO CON ESE NOMBRE"),          // 38
        QT_TRANSLATE_NOOP(
            "Mensajes",
            "NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA SALIR DE TODAS FORMAS ?"),  // 39
        QT_TRANSLATE_NOOP(
            "Mensajes",
            "ERROR: FICHERO DE AYUDA(ayudaZORVANDIA.pdf) NO ENCONTRADO O ERRONEO"),  // 40
        QT_TRANSLATE_NOOP(
            "Mensajes", "Se han generado más de 3.000.000 de apuestas, ¿ desea continuar ?"),  // 41
        QT_TRANSLATE_NOOP("Mensajes", "ERROR: EL NUMERO DE BOLETO DEBE ESTAR ENTRE 1 y "),     // 42
        QT_TRANSLATE_NOOP("Mensajes",
                          "No puede haber más condiciones que subgrupos activados"),  // 43
        QT_TRANSLATE_NOOP(
            "Mensajes",
            "Si activa un subgrupo, debe de haber al menos una condición marcada"),    // 44
        QT_TRANSLATE_NOOP("Mensajes", "ERROR: SE HA PRODUCIDO UN ERROR AL IMPRIMIR"),  // 45
        QT_TRANSLATE_NOOP("Mensajes",
                          "ERROR: EL INTERVALO DE BOLETOS DEBE ESTAR ENTRE 1 y "),  // 46
        QT_TRANSLATE_NOOP("Mensajes",
                          "ERROR: DEBE COMPLETAR LOS CAMPOS INTERVALO DE BOLETOS"),  // 47
        QT_TRANSLATE_NOOP("Mensajes", "¿ IMPRIMIR TODOS LOS BOLETOS ?"),             // 48
        QT_TRANSLATE_NOOP("Mensajes", "ERROR: NO HAY SIGUIENTE BOLETO"),             // 49
        QT_TRANSLATE_NOOP("Mensajes",
                          "ERROR: algún valor de distancia mínima esta en blanco"),  // 50
        QT_TRANSLATE_NOOP("Mensajes",
                          "ERROR: algún valor de distancia máxima esta en blanco"),  // 51
        QT_TRANSLATE_NOOP("Mensajes",
                          "ERROR: La distancia máxima debe ser mayor que la mínima"),  // 52
        QT_TRANSLATE_NOOP(
            "Mensajes", "ERROR: el valor de la suma de terminaciones mínima esta en blanco"),  // 53
        QT_TRANSLATE_NOOP(
            "Mensajes", "ERROR: el valor de la suma de terminaciones máxima esta en blanco"),  // 54
        QT_TRANSLATE_NOOP(
            "Mensajes",
            "ERROR: la suma de terminaciones máxima debe ser mayor que la mínima"),  // 55
        QT_TRANSLATE_NOOP("Mensajes",
                          "ERROR: Si activa un intervalo, es obligatorio poner valores > 0 en "
                          "todos los demás intervalos de distancias"),  // 56
        QT_TRANSLATE_NOOP("Mensajes",
                          "ERROR: Si activa Distancias Ordenadas, la diferencia de las distancias "
                          "debe estar en orden ascendente"),  // 57
        QT_TRANSLATE_NOOP("Mensajes",
                          "NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA INICIALIZARLA DE "
                          "TODAS FORMAS ?"),  // 58
        QT_TRANSLATE_NOOP("Mensajes",
                          "AVISO : La Base fue importada desde el fichero en ASCII:"),  // 59
        QT_TRANSLATE_NOOP("Mensajes",
                          "Debe importarlo de nuevo con la opción 'Desde fichero' si quiere que su "
                          "Combinación parta de dicho fichero."),  // 60
        QT_TRANSLATE_NOOP("Mensajes",
                          "ERROR: NO SE HAN CALCULADO LAS GARANTIAS NI LOS PORCENTAJES"),  // 61
        QT_TRANSLATE_NOOP(
            "Mensajes", "AVISO: HAY QUE SELECCIONAR 5 NUMEROS Y 2 ESTRELLAS PARA ESCRUTAR"),  // 62
        QT_TRANSLATE_NOOP("Mensajes",
                          "ERROR: NO SE HA ENCONTRADO LA IMAGEN EN LA RUTA ESPECIFICADA"),  // 63
        QT_TRANSLATE_NOOP("Mensajes",
                          "ERROR: NO HAY NINGUN SISTEMA GENERADO PARA GUARDARLO"),  // 64
        QT_TRANSLATE_NOOP(
            "Mensajes",
            "ERROR: NO SE PUEDE GUARDAR, EL SISTEMA RESULTANTE TIENE 0 APUESTAS"),         // 65
        QT_TRANSLATE_NOOP("Mensajes", "ERROR: HAY MAS DE 2 ESTRELLAS SELECCIONADAS"),      // 66
        QT_TRANSLATE_NOOP("Mensajes", "ERROR: TIENE QUE SELECCIONAR MINIMO 2 ESTRELLAS"),  // 67
        QT_TRANSLATE_NOOP("Mensajes", "ERROR: TIENE QUE SELECCIONAR 0 ESTRELLAS"),         // 68
        QT_TRANSLATE_NOOP("Mensajes", "ERROR: NO ESTA CARGADO EL SISTEMA 1"),              // 69
        QT_TRANSLATE_NOOP("Mensajes", "ERROR: NO ESTA CARGADO EL SISTEMA 2"),              // 70
    };
    // Returned by reference, so callers read the same array on every call.
    return catalogo;
}

// Two entries have a second line; the line break between them (CR LF, as the
// program has always written it) stays out of the translation sources.
struct SegundaLinea {
    // The catalogue entry that receives the extra line.
    Msj n;
    const char* texto;
};

// Each second line is translated on its own. Mensaje joins it to its entry with CR LF, so the line
// break never appears in a translation source.
constexpr std::array<SegundaLinea, 2> kSegundasLineas{{
    {Msj::ValoresSustituidos,
     QT_TRANSLATE_NOOP("Mensajes", "dichos caracteres han sido sustituidos por el 01.")},
    {Msj::CeroApuestasImportadasFormato,
     QT_TRANSLATE_NOOP("Mensajes",
                       "El fichero ha de estar en formato: 01020304050607 o "
                       "0102030405*0607 o 01,02,03,04,05+06,07 o 01 02 03 04 05 "
                       "06 07")},
}};

}  // namespace

// Makes outside text fit to show: it keeps at most maximo characters and replaces control
// characters with '?'. A cut text ends with an ellipsis. For example, with maximo 3, "abcdef"
// becomes "abc…" and a tab in "a\tb" becomes "a?b".
QString ValorLegible(QStringView valor, qsizetype maximo) {
    const bool cortar = valor.size() > maximo;
    QString legible = valor.left(cortar ? maximo : valor.size()).toString();
    for (QChar& c : legible)
        if (c.category() == QChar::Other_Control) c = u'?';
    if (cortar) {
        // If the cut falls inside a surrogate pair, its first half is dropped. This keeps a broken
        // character from appearing before the ellipsis.
        if (legible.back().isHighSurrogate()) legible.chop(1);
        legible += u'…';
    }
    return legible;
}

// Builds, for example, "número fuera de 1..50: " followed by the offending value. The value passes
// through ValorLegible, so it is shortened and its control characters are replaced. The %1
// placeholder is filled after translation, so each translation must keep it.
QString TextoFueraDeRango(bool estrella, int maximo, QStringView valor, Idioma idioma) {
    return (estrella ? En(idioma).translate("Mensajes", "estrella fuera de 1..%1: ")
                     : En(idioma).translate("Mensajes", "número fuera de 1..%1: "))
               .arg(maximo) +
           ValorLegible(valor);
}

// The repeated value is appended as a plain number after the translated label, for example
// "estrella repetida: 7".
QString TextoRepetido(bool estrella, int valor, Idioma idioma) {
    return (estrella ? En(idioma).translate("Mensajes", "estrella repetida: ")
                     : En(idioma).translate("Mensajes", "número repetido: ")) +
           QString::number(valor);
}

// Looks up entry n in the language and adds any second line.
QString Mensaje(Msj n, Idioma idioma) {
    const int numero = static_cast<int>(n);
    // Numbers outside the catalogue give the fixed, untranslated text "ERROR 1" instead of an
    // index into the array.
    if (numero < 1 || numero > 70) return u"ERROR 1"_s;
    QString texto = En(idioma).texto("Mensajes", Catalogo()[numero - 1]);
    // At most two entries match, so at most one second line is added to a given message.
    for (const SegundaLinea& l : kSegundasLineas)
        if (l.n == n) texto += u"\r\n"_s + En(idioma).texto("Mensajes", l.texto);
    return texto;
}

// Appends the reason in parentheses after a space, for example "ERROR AL ABRIR EL FICHERO
// (reason)". The reason is added exactly as given.
QString MensajeConMotivo(Msj n, Idioma idioma, const QString& motivo) {
    return Mensaje(n, idioma) + u" ("_s + motivo + u')';
}

QString TextoAnalizando(Idioma idioma) {
    return En(idioma).translate("Mensajes", "Analizando ...");
}

// Removes the mnemonic markers from a menu or button caption. A single '&' is dropped and "&&"
// becomes a literal '&'. For example, "Save && &Exit" becomes "Save & Exit".
QString TextoVisible(const QString& caption) {
    QString t;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&') {
            // For "&&", one '&' is written and the index moves onto the second one, which the next
            // check then skips.
            if (i + 1 < caption.size() && caption[i + 1] == u'&') t += u'&';
            ++i;
            // After a single '&' the following character is kept. A lone '&' at the end of the
            // caption adds nothing.
            if (i < caption.size() && caption[i] != u'&') t += caption[i];
            continue;
        }
        t += caption[i];
    }
    return t;
}

}  // namespace zorvandia
