/*
 * Builds the filter lists and titles in the chosen language and shows the open and save dialogs
 * through Plataforma. Each caller first sets the filter, default name and title in the shared
 * ajustes. Mostrar then builds a PeticionDialogo from ajustes and copies the outcome back into it:
 * path, chosen filter index, file name and result flag.
 */
#include "files/DialogosFichero.h"

#include <QFileInfo>

#include "core/Mensajes.h"
#include "core/Traduccion.h"
#include "files/VistaBase.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

QString FiltrosBASE(Idioma idioma) {
    return En(idioma).translate("DialogosFichero",
                                "Fichero BASE (*.XML)|*.XML|Todos los archivos (*.*)|*.*|");
}

QString FiltrosASCII(Idioma idioma) {
    return En(idioma).translate(
        "DialogosFichero",
        "Ficheros de Apuestas (*.TXT)|*.TXT|Ficheros de Apuestas (*.ASC)|*.ASC|"
        "Todos los archivos (*.*)|*.*|");
}

int NumeroFiltros(const QString& lista) {
    // Each filter is a label and a pattern, each ending in '|', so there are two bars per filter.
    // For example, "A|*.A|B|*.B|" has four bars and gives 2; an odd count rounds down.
    return static_cast<int>(lista.count(u'|') / 2);
}

QString CortarEnNulo(const QString& texto) {
    const qsizetype nulo = texto.indexOf(QChar(u'\0'));
    return nulo < 0 ? texto : texto.left(nulo);
}

QString DialogosFichero::Mostrar(Plataforma& plataforma, bool guardar) {
    AjustesDialogo& a = ajustes;
    PeticionDialogo peticion;
    peticion.titulo = a.DialogoTitulo;
    peticion.filtros = a.DialogoFiltro;
    // The system shows the first filter when the index is past the list.
    const int filtros = NumeroFiltros(a.DialogoFiltro);
    // An index outside 1..filtros, for example 3 with a two-filter list, is sent as 1.
    peticion.indiceFiltro =
        a.DialogoIndiceFiltro >= 1 && a.DialogoIndiceFiltro <= filtros ? a.DialogoIndiceFiltro : 1;
    peticion.carpetaInicial = a.DialogoCarpetaInicial;
    if (guardar) {
        // The default name is cut at its first NUL, limited to kLongitudRuta (254) characters,
        // then trimmed.
        peticion.nombreInicial = CortarEnNulo(a.DialogoFichero).left(kLongitudRuta).trimmed();
        peticion.preguntarSobrescribir = true;
    } else {
        peticion.debeExistir = true;
    }
    const ResultadoDialogo resultado =
        guardar ? plataforma.DialogoGuardar(peticion) : plataforma.DialogoAbrir(peticion);
    const QString ruta = CortarEnNulo(resultado.ruta).trimmed();
    // On cancel DialogoFichero is cleared, but DialogoIndiceFiltro and DialogoTituloFichero keep
    // the values from the previous successful dialog.
    a.DialogoResultado = ruta.isEmpty() ? 0 : 1;
    if (ruta.isEmpty()) {
        a.DialogoFichero.clear();
        return {};
    }
    a.DialogoIndiceFiltro = resultado.indiceFiltro;
    a.DialogoFichero = ruta;
    a.DialogoTituloFichero = QFileInfo(ruta).fileName();
    return ruta;
}

QString DialogosFichero::DialogoAbrir(Plataforma& plataforma) {
    return Mostrar(plataforma, false);
}

QString DialogosFichero::DialogoGuardar(Plataforma& plataforma) {
    return Mostrar(plataforma, true);
}

QString DialogosFichero::AbrirBASE(Plataforma& plataforma, Idioma idioma) {
    ajustes.DialogoFiltro = FiltrosBASE(idioma);
    ajustes.DialogoFichero.clear();
    ajustes.DialogoTitulo =
        En(idioma).translate("DialogosFichero", "Abrir una BASE de ZORVANDIA en XML");
    return DialogoAbrir(plataforma);
}

QString DialogosFichero::GuardarBASE(Plataforma& plataforma, Idioma idioma, const QString& nombre) {
    ajustes.DialogoFiltro = FiltrosBASE(idioma);
    // An empty name falls back to kBaseSinGuardar as the default name.
    ajustes.DialogoFichero = nombre.isEmpty() ? QString::fromUtf16(kBaseSinGuardar) : nombre;
    ajustes.DialogoTitulo =
        En(idioma).translate("DialogosFichero", "Guardar una BASE de ZORVANDIA en XML");
    return DialogoGuardar(plataforma);
}

QString DialogosFichero::GuardarASCII(Plataforma& plataforma, Idioma idioma, const QString& nombre,
                                      const QString& titulo) {
    ajustes.DialogoFiltro = FiltrosASCII(idioma);
    ajustes.DialogoFichero = nombre;
    ajustes.DialogoTitulo = titulo;
    return DialogoGuardar(plataforma);
}

QString DialogosFichero::AbrirASCII(Plataforma& plataforma, Idioma idioma, bool algebra) {
    ajustes.DialogoFiltro = FiltrosASCII(idioma);
    // The ASCII import always starts at the first filter, while AbrirBASE reuses whatever index
    // ajustes still holds, subject to the range check in Mostrar.
    ajustes.DialogoIndiceFiltro = 1;
    ajustes.DialogoFichero.clear();
    ajustes.DialogoTitulo = algebra ? En(idioma).translate("DialogosFichero", "Abrir Sistema")
                                    : En(idioma).translate("DialogosFichero", "Abrir Fichero");
    return DialogoAbrir(plataforma);
}

}  // namespace zorvandia
