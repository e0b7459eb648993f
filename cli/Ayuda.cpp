/*
 * Builds every help text from the list given by Subcomandos and from each subcommand's option
 * table: the usage summary, a subcommand's --help, a roff man page and a bash completion script.
 * The same TablaOpciones feeds the plain option lines, the roff .TP entries and the completion
 * cases, so an option declared once appears in all four outputs. Terminal help is translated into
 * the chosen language, while the man page always takes the English texts.
 */
#include "cli/Ayuda.h"

#include "core/Traduccion.h"
#include "ui/ComprobarVersion.h"

namespace zorvandia::cli {

using namespace Qt::StringLiterals;

namespace {

// A subcommand's own options and the common ones, each with its value name.
QString Lineas(const TablaOpciones& tabla, Idioma idioma) {
    QString texto;
    for (const Opcion& o : tabla) {
        // The name, plus its value placeholder for options that take one, is padded to 24 columns
        // so the help texts line up; a longer head is not cut and pushes its text further right.
        const QString cabeza = u"  "_s + o.nombre + (o.conValor() ? u" "_s + o.valor : QString());
        texto += cabeza.leftJustified(24) + u' ' + o.ayuda.En(idioma) + u'\n';
    }
    return texto;
}

TablaOpciones Comunes_() {
    // A static Comunes gives OpcionesComunes a lasting object to bind to; here the table is only
    // read for names, values and help texts.
    static Comunes comunes;
    return OpcionesComunes(comunes);
}

// The text in lines of at most 78 characters, cut between words.
QString Envolver(const QString& texto) {
    QString t, linea;
    for (const QString& palabra : texto.split(u' ', Qt::SkipEmptyParts)) {
        // A word that would take the line past 78 characters starts a new line. Example: a
        // 75-character line plus a space and a 3-character word makes 79, so the line is flushed
        // first. A single word longer than 78 still goes on a line of its own, uncut.
        if (!linea.isEmpty() && linea.size() + 1 + palabra.size() > 78) {
            t += linea + u'\n';
            linea.clear();
        }
        linea += (linea.isEmpty() ? QString() : u" "_s) + palabra;
    }
    return t + linea;
}

QString Codigos(Idioma idioma) {
    return En(idioma).translate(
        "Ayuda", "Códigos de salida: 0 hecho, 2 entrada rechazada, 1 fallo interno.\n");
}

// roff escapes: a backslash, and hyphens of option names.
QString Roff(QString texto) {
    // Backslashes are escaped before hyphens; in the other order the backslashes of the new \-
    // escapes would be doubled.
    texto.replace(u'\\', u"\\e"_s);
    texto.replace(u'-', u"\\-"_s);
    // A line starting with a dot or an apostrophe would be read by roff as a request, so a
    // zero-width \& goes first.
    if (texto.startsWith(u'.') || texto.startsWith(u'\'')) texto.prepend(u"\\&"_s);
    return texto;
}

QString OpcionesRoff(const TablaOpciones& tabla) {
    QString t;
    for (const Opcion& o : tabla) {
        // Options with a value use .BI, alternating a bold name and an italic value; flags use .B
        // alone.
        t += o.conValor()
                 ? u".TP\n.BI \""_s + Roff(o.nombre) + u" \" \""_s + Roff(o.valor) + u"\"\n"_s
                 : u".TP\n.B "_s + Roff(o.nombre) + u'\n';
        t += Roff(o.ayuda.En(Idioma::Ingles)) + u'\n';
    }
    return t;
}

QStringList Nombres(const TablaOpciones& tabla) {
    QStringList n;
    for (const Opcion& o : tabla) n << o.nombre;
    return n;
}

// The `case` lines completing the value of each option of `s`.
QString CasosValores(const QString& comando, const TablaOpciones& tabla) {
    QString t;
    for (const Opcion& o : tabla) {
        // Only options that complete to files or to a fixed list get a case; any other option
        // falls through to the option-name completion at the end of the script.
        if (o.completar == Completar::Fichero)
            t += u"    \""_s + comando + u' ' + o.nombre +
                 u"\") COMPREPLY=($(compgen -f -- \"$cur\")); return ;;\n"_s;
        else if (o.completar == Completar::Lista)
            t += u"    \""_s + comando + u' ' + o.nombre + u"\") COMPREPLY=($(compgen -W \""_s +
                 o.valores.join(u' ') + u"\" -- \"$cur\")); return ;;\n"_s;
    }
    return t;
}

}  // namespace

QString TextoUso(Idioma idioma) {
    QString t =
        En(idioma).translate("Ayuda", "uso: zorvandia-cli ORDEN [opciones]\n") +
        En(idioma).translate("Ayuda", "     zorvandia-cli --version | --help\n\nÓrdenes:\n");
    // Each subcommand name is indented two spaces and padded to 14 columns before its summary.
    for (const Subcomando& s : Subcomandos())
        t += (u"  "_s + s.nombre).leftJustified(14) + u' ' + s.resumen.En(idioma) + u'\n';
    t += En(idioma).translate("Ayuda",
                              "\nzorvandia-cli ORDEN --help da las opciones de cada orden.\n");
    return t;
}

QString TextoAyuda(const Subcomando& s, Idioma idioma) {
    const QString uso = En(idioma).translate("Ayuda", "uso: ") + u"zorvandia-cli "_s + s.nombre +
                        (s.sinopsis.isEmpty() ? QString() : u' ' + s.sinopsis) +
                        En(idioma).translate("Ayuda", " [opciones]");
    return uso + u"\n\n"_s + Envolver(s.descripcion.En(idioma)) + u"\n\n"_s +
           En(idioma).translate("Ayuda", "Opciones:\n") + Lineas(s.tabla(), idioma) +
           En(idioma).translate("Ayuda", "\nOpciones comunes:\n") + Lineas(Comunes_(), idioma) +
           u'\n' + Codigos(idioma);
}

QString PaginaManual() {
    QString t = u".TH ZORVANDIA\\-CLI 1 \"\" \"zorvandia\\-cli "_s +
                QString::fromUtf16(kVersionPrograma) +
                u"\" \"User Commands\"\n"
                u".SH NAME\nzorvandia\\-cli \\- build, filter, reduce, check and print "
                u"EuroMillions betting systems from the command line\n"
                u".SH SYNOPSIS\n.B zorvandia\\-cli\n\\fICOMMAND\\fR [\\fIOPTIONS\\fR]\n.br\n"
                u".B zorvandia\\-cli\n\\-\\-version | \\-\\-help\n"
                u".SH DESCRIPTION\nEach command runs the job of one window of the program "
                u"without a window. Results go to stdout (readable lines, or one JSON object "
                u"with \\-\\-json); the program's messages and errors go to stderr.\n"
                u".SH COMMANDS\n"_s;
    for (const Subcomando& s : Subcomandos()) {
        t += u".SS \""_s + Roff(s.nombre) + u"\"\n.B zorvandia\\-cli "_s + Roff(s.nombre) + u'\n' +
             (s.sinopsis.isEmpty() ? QString() : Roff(s.sinopsis) + u'\n') +
             u"[\\fIOPTIONS\\fR]\n.PP\n"_s + Roff(s.descripcion.En(Idioma::Ingles)) + u'\n' +
             OpcionesRoff(s.tabla());
    }
    t += u".SH COMMON OPTIONS\nEvery command takes these.\n"_s + OpcionesRoff(Comunes_());
    t += u".SH FILES\nBet files written by \\-\\-out and \\-\\-holes have CR LF line ends, "
         u"as the program's windows write them; text on stdout has LF line ends.\n"
         u".SH EXIT STATUS\n0 done, 2 input refused, 1 internal failure (for example a file "
         u"or stdout that cannot be written).\n"_s;
    return t;
}

QString ScriptCompletado() {
    QStringList comandos{u"--help"_s, u"--version"_s};
    QString valores, opciones, palabras;
    const QStringList comunes = Nombres(Comunes_());
    for (const Subcomando& s : Subcomandos()) {
        comandos << s.nombre;
        // Subcommands with leading words, such as algebra's operations, get a case offered at the
        // second word when it does not start with a dash.
        if (!s.palabras.isEmpty())
            palabras += u"      "_s + s.nombre + u") COMPREPLY=($(compgen -W \""_s +
                        s.palabras.join(u' ') + u"\" -- \"$cur\")); return ;;\n"_s;
        const TablaOpciones tabla = s.tabla();
        // The common options' value cases are repeated for each subcommand because the case
        // pattern pairs the command with the previous word.
        valores += CasosValores(s.nombre, tabla) + CasosValores(s.nombre, Comunes_());
        // The words offered for a command are its leading words, its own option names and the
        // common option names.
        opciones += u"    "_s + s.nombre + u") opts=\""_s +
                    (s.palabras + Nombres(tabla) + comunes).join(u' ') + u"\" ;;\n"_s;
    }
    return u"# bash completion for zorvandia-cli\n"
           u"_zorvandia_cli() {\n"
           u"  local cur prev cmd opts\n"
           u"  cur=\"${COMP_WORDS[COMP_CWORD]}\"\n"
           u"  prev=\"${COMP_WORDS[COMP_CWORD-1]}\"\n"
           u"  if [[ $COMP_CWORD -eq 1 ]]; then\n"
           u"    COMPREPLY=($(compgen -W \""_s +
           comandos.join(u' ') +
           u"\" -- \"$cur\"))\n"
           u"    return\n"
           u"  fi\n"
           u"  cmd=\"${COMP_WORDS[1]}\"\n"
           // A command's word (report summary|eliminated) comes first.
           u"  if [[ $COMP_CWORD -eq 2 && \"$cur\" != -* ]]; then\n"
           u"    case \"$cmd\" in\n"_s +
           palabras +
           u"    esac\n"
           u"  fi\n"
           u"  case \"$cmd $prev\" in\n"_s +
           valores +
           u"  esac\n"
           u"  case \"$cmd\" in\n"_s +
           opciones +
           u"    *) opts=\"\" ;;\n"
           u"  esac\n"
           u"  COMPREPLY=($(compgen -W \"$opts\" -- \"$cur\"))\n"
           u"}\n"
           u"complete -F _zorvandia_cli zorvandia-cli\n"_s;
}

}  // namespace zorvandia::cli
