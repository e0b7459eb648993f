#include "core/Mensajes.h"
#include "core/Traduccion.h"

#include <array>

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

struct Entrada {
    QString es;
    QString en;      // empty when the English text is shared with another entry
    int16_t comoEn;  // that entry's number, or 0
};

const std::array<Entrada, 70>& Catalogo() {
    static const std::array<Entrada, 70> catalogo{{
        {u"ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO"_s, u"ERROR OPENING FILE"_s, 0},  // 1
        {u"ERROR: No hay apuestas generadas"_s, u"ERROR: There are no tickets"_s, 0},           // 2
        {u"SOLO SE PUEDEN IMPORTAR "_s, u"ONLY CAN BE IMPORTED "_s, 0},                         // 3
        {u" APUESTAS"_s, u" TICKETS"_s, 0},                                                     // 4
        {u"AVISO: Se han detectado valores distintos de (01,02,...,50) al importar algunas apuestas, \r\ndichos caracteres han sido sustituidos por el 01."_s,
         u"WARNING: There are values out of range (01,02,...,50), \r\nvalues are changed by 01."_s,
         0},  // 5
        {u"AVISO: Se han importado 0 apuestas.\r\nEl fichero ha de estar en formato: 01020304050607 o 0102030405*0607 o 01,02,03,04,05+06,07 o 01 02 03 04 05 06 07"_s,
         u"WARNING: 0 tickets imports.\r\nValid formats file are: 01020304050607 or 0102030405*0607 or 01,02,03,04,05+06,07 or 01 02 03 04 05 06 07"_s,
         0},  // 6
        {u"ERROR AL GUARDAR EL FICHERO CON LA REDUCCION"_s, u"ERROR WHEN SAVING THE FILE"_s,
         0},  // 7
        {u"ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS"_s,
         u"ERROR WHEN GENERATING THE FILE ON NOTEPAD"_s, 0},                                  // 8
        {u"AVISO: DEBE SELECCIONAR MINIMO 5 NUMEROS"_s, u"WARNING: MINIMUM 5 NUMBERS"_s, 0},  // 9
        {u"NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA CONTINUAR DE TODAS FORMAS ?"_s,
         u"XML FILE NOT SAVED, CONTINUE ?"_s, 0},                                             // 10
        {u"AVISO: DEBE SELECCIONAR MINIMO 2 ESTRELLAS"_s, u"WARNING: MINIMUM 2 STARS"_s, 0},  // 11
        {u"ERROR: Se han generado 0 apuestas después de condicionar, cambie las condiciones"_s,
         u"ERROR: 0 tickets after filtering, please, change the filters"_s, 0},     // 12
        {u"AVISO: tiene que marcar 5 números"_s, u"WARNING: mark 5 numbers"_s, 0},  // 13
        {u"AVISO: tiene que marcar 2 estrellas"_s, u"WARNING: mark 2 stars"_s, 0},  // 14
        {u"ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MAYOR QUE 0"_s,
         u"ERROR: TICKETS TO GENERATE MUST BE > 0"_s, 0},  // 15
        {u"HAY UN FICHERO IMPORTADO Y SE BORRARA, ¿ DESEA CONTINUAR DE TODAS FORMAS ?"_s,
         u"THERE IS AN IMPORT FILE, DO YOU WANT TO CONTINUE ?"_s, 0},       // 16
        {u"AVISO: ES OBLIGATORIO SELECCIONAR SOLO 2 ESTRELLAS"_s, {}, 11},  // 17
        {u"ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MENOR O IGUAL QUE EL Nº DE APUESTAS DEL SISTEMA TOTAL (tiene "_s,
         u"ERROR: TICKETS TO GENERATE MUST BE <= TICKETS TOTAL SYSTEM (has "_s, 0},           // 18
        {u" apuestas)"_s, u" tickets)"_s, 0},                                                 // 19
        {u"ERROR: La suma mínima debe ser mayor que 15"_s, u"ERROR: Minimum Sum < 15"_s, 0},  // 20
        {u"ERROR: La suma máxima debe ser menor que 240"_s, u"ERROR: Maximum Sum > 240"_s,
         0},  // 21
        {u"ERROR: La suma mínima no puede ser mayor que la suma máxima"_s,
         u"ERROR: Minimum Sum > Maximum Sum"_s, 0},                                   // 22
        {u"ERROR: No se permiten valores nulos"_s, u"ERROR: Invalid value"_s, 0},     // 23
        {u"ERROR en GRUPO"_s, u"ERROR GROUP"_s, 0},                                   // 24
        {u" : Debe rellenar al menos un acierto"_s, u" : Minimum one success"_s, 0},  // 25
        {u" : No ha marcado ningún número y hay aciertos seleccionados"_s, u" : Mark some number"_s,
         0},                                                                // 26
        {u"INTRODUZCA UN NOMBRE DE FICHERO"_s, u"PLEASE, FILE NAME"_s, 0},  // 27
        {u"ERROR AL GUARDAR EL FICHERO"_s, u"ERROR SAVING FILE"_s, 0},      // 28
        {u"EL FICHERO YA EXISTE, ¿ DESEA SOBREESCRIBIRLO ?"_s,
         u"THE FILE ALREADY EXISTS, DO YOU WISH OVERWRITE IT ?"_s, 0},                        // 29
        {u"ERROR AL ABRIR EL FICHERO"_s, {}, 1},                                              // 30
        {u"ERRORES detectados al abrir la BASE:"_s, u"ERRORS found opening XML File:"_s, 0},  // 31
        {u"ERROR: Hay 0 apuestas importadas"_s, u"ERROR: 0 tickets imports"_s, 0},            // 32
        {u"ERROR: Cantidad de números seleccionados del sistema DESTINO(en rojo) distinto del sistema ORIGEN"_s,
         u"ERROR: destination numbers(red) <> source numbers(yellow) "_s, 0},  // 33
        {u"ERROR: Cantidad de estrellas seleccionadas del sistema DESTINO(en rojo) distinto del sistema ORIGEN"_s,
         u"ERROR: destination stars(red) <> source stars(yellow)"_s, 0},  // 34
        {u"ERROR: Algún número DESTINO(en rojo) no tiene asignado número ORIGEN (Rellene los Combos)"_s,
         u"ERROR: There are destination numbers(red) without target numbers (Fill cbos)"_s,
         0},  // 35
        {u"ERROR: Ese número del sistema ORIGEN ya esta seleccionado"_s,
         u"ERROR: This number is already selected"_s, 0},  // 36
        {u"ERROR: Esa estrella del sistema ORIGEN ya esta seleccionada"_s,
         u"ERROR: This star is already selected"_s, 0},                             // 37
        {u"NO EXISTE NINGUN FICHERO CON ESE NOMBRE"_s, u"NO SUCH FILE NAME"_s, 0},  // 38
        {u"NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA SALIR DE TODAS FORMAS ?"_s,
         u"XML FILE NOT SAVED, EXIT PROGRAM ?"_s, 0},  // 39
        {u"ERROR: FICHERO DE AYUDA(ayudaZORVANDIA.pdf) NO ENCONTRADO O ERRONEO"_s,
         u"ERROR OPENING HELP FILE(ayudaZORVANDIA.pdf)"_s, 0},  // 40
        {u"Se han generado más de 3.000.000 de apuestas, ¿ desea continuar ?"_s,
         u"There are too many tickets generated (3.000.000), do you wish to continue ?"_s,
         0},  // 41
        {u"ERROR: EL NUMERO DE BOLETO DEBE ESTAR ENTRE 1 y "_s,
         u"ERROR: Number ticket must be between 1 and "_s, 0},  // 42
        {u"No puede haber más condiciones que subgrupos activados"_s,
         u"Condition marked > subgroups selected"_s, 0},  // 43
        {u"Si activa un subgrupo, debe de haber al menos una condición marcada"_s,
         u"If you select some group then you must mark some condition"_s, 0},              // 44
        {u"ERROR: SE HA PRODUCIDO UN ERROR AL IMPRIMIR"_s, u"ERROR: PRINTER ERROR"_s, 0},  // 45
        {u"ERROR: EL INTERVALO DE BOLETOS DEBE ESTAR ENTRE 1 y "_s,
         u"ERROR: ticket interval must be between 1 and "_s, 0},  // 46
        {u"ERROR: DEBE COMPLETAR LOS CAMPOS INTERVALO DE BOLETOS"_s, u"ERROR: any field is empty"_s,
         0},                                                                                // 47
        {u"¿ IMPRIMIR TODOS LOS BOLETOS ?"_s, u"DO YOU WISH TO PRINT ALL TICKETS ?"_s, 0},  // 48
        {u"ERROR: NO HAY SIGUIENTE BOLETO"_s, {}, 2},                                       // 49
        {u"ERROR: algún valor de distancia mínima esta en blanco"_s,
         u"ERROR: some field of minimum distance is empty"_s, 0},  // 50
        {u"ERROR: algún valor de distancia máxima esta en blanco"_s,
         u"ERROR: some field of maximum distance is empty"_s, 0},  // 51
        {u"ERROR: La distancia máxima debe ser mayor que la mínima"_s,
         u"ERROR: minimum distance > maximum distance"_s, 0},  // 52
        {u"ERROR: el valor de la suma de terminaciones mínima esta en blanco"_s,
         u"ERROR: minimum value of sums of completions is empty"_s, 0},  // 53
        {u"ERROR: el valor de la suma de terminaciones máxima esta en blanco"_s,
         u"ERROR: maximum value of sums of completions is empty"_s, 0},  // 54
        {u"ERROR: la suma de terminaciones máxima debe ser mayor que la mínima"_s,
         u"ERROR: minimum value of sums of completions > maximum value of sums of completions"_s,
         0},  // 55
        {u"ERROR: Si activa un intervalo, es obligatorio poner valores > 0 en todos los demás intervalos de distancias"_s,
         u"ERROR: all values have to be > 0"_s, 0},  // 56
        {u"ERROR: Si activa Distancias Ordenadas, la diferencia de las distancias debe estar en orden ascendente"_s,
         u"ERROR: If ordered distances activated then de dif. of distances must be in ascending order"_s,
         0},  // 57
        {u"NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA INICIALIZARLA DE TODAS FORMAS ?"_s,
         {},
         10},  // 58
        {u"AVISO : La Base fue importada desde el fichero en ASCII:"_s,
         u"WARNING : Base file imported from ASCII file:"_s, 0},  // 59
        {u"Debe importarlo de nuevo con la opción 'Desde fichero' si quiere que su Combinación parta de dicho fichero."_s,
         u"Use option 'From file' to import the ASCII file again."_s, 0},  // 60
        {u"ERROR: NO SE HAN CALCULADO LAS GARANTIAS NI LOS PORCENTAJES"_s,
         u"ERROR: Data not available"_s, 0},  // 61
        {u"AVISO: HAY QUE SELECCIONAR 5 NUMEROS Y 2 ESTRELLAS PARA ESCRUTAR"_s,
         u"WARNING: SELECT 5 NUMBERS AND 2 STARS TO CHECK"_s, 0},  // 62
        {u"ERROR: NO SE HA ENCONTRADO LA IMAGEN EN LA RUTA ESPECIFICADA"_s,
         u"ERROR: IMAGE NOT FOUND"_s, 0},  // 63
        {u"ERROR: NO HAY NINGUN SISTEMA GENERADO PARA GUARDARLO"_s,
         u"ERROR: FINAL SYSTEM IS EMPTY"_s, 0},  // 64
        {u"ERROR: NO SE PUEDE GUARDAR, EL SISTEMA RESULTANTE TIENE 0 APUESTAS"_s,
         u"ERROR: FINAL SYSTEM HAS 0 TICKETS"_s, 0},                                      // 65
        {u"ERROR: HAY MAS DE 2 ESTRELLAS SELECCIONADAS"_s, u"ERROR: mark 2 stars"_s, 0},  // 66
        {u"ERROR: TIENE QUE SELECCIONAR MINIMO 2 ESTRELLAS"_s, u"ERROR: mark minimum 2 stars"_s,
         0},                                                                           // 67
        {u"ERROR: TIENE QUE SELECCIONAR 0 ESTRELLAS"_s, u"ERROR: mark 0 stars"_s, 0},  // 68
        {u"ERROR: NO ESTA CARGADO EL SISTEMA 1"_s, u"ERROR: SYSTEM 1 IS EMPTY"_s, 0},  // 69
        {u"ERROR: NO ESTA CARGADO EL SISTEMA 2"_s, u"ERROR: SYSTEM 2 IS EMPTY"_s, 0},  // 70
    }};
    return catalogo;
}

}  // namespace

QString ValorLegible(QStringView valor, qsizetype maximo) {
    const bool cortar = valor.size() > maximo;
    QString legible = valor.left(cortar ? maximo : valor.size()).toString();
    for (QChar& c : legible)
        if (c.category() == QChar::Other_Control) c = u'?';
    if (cortar) {
        if (legible.back().isHighSurrogate()) legible.chop(1);
        legible += u'…';
    }
    return legible;
}

QString TextoFueraDeRango(bool estrella, int maximo, QStringView valor, Idioma idioma) {
    return (estrella ? En(idioma).translate("Mensajes", "estrella fuera de 1..%1: ")
                     : En(idioma).translate("Mensajes", "número fuera de 1..%1: "))
               .arg(maximo) +
           ValorLegible(valor);
}

QString TextoRepetido(bool estrella, int valor, Idioma idioma) {
    return (estrella ? En(idioma).translate("Mensajes", "estrella repetida: ")
                     : En(idioma).translate("Mensajes", "número repetido: ")) +
           QString::number(valor);
}

QString Mensaje(Msj n, Idioma idioma) {
    const int numero = static_cast<int>(n);
    if (numero < 1 || numero > 70) return u"ERROR 1"_s;
    const Entrada& e = Catalogo()[numero - 1];
    if (EsEspanol(idioma)) return e.es;
    return e.comoEn != 0 ? Catalogo()[e.comoEn - 1].en : e.en;
}

QString MensajeConMotivo(Msj n, Idioma idioma, const QString& motivo) {
    return Mensaje(n, idioma) + u" ("_s + motivo + u')';
}

QString TextoVisible(const QString& caption) {
    QString t;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&') {
            if (i + 1 < caption.size() && caption[i + 1] == u'&') t += u'&';
            ++i;
            if (i < caption.size() && caption[i] != u'&') t += caption[i];
            continue;
        }
        t += caption[i];
    }
    return t;
}

}  // namespace zorvandia
