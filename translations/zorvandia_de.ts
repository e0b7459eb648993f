<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="es">
<context>
    <name>Ayuda</name>
    <message>
        <source>
Opciones comunes:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
zorvandia-cli ORDEN --help da las opciones de cada orden.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     zorvandia-cli --version | --help

Órdenes:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> [opciones]</source>
        <translation> [Optionen]</translation>
    </message>
    <message>
        <source>Códigos de salida: 0 hecho, 2 entrada rechazada, 1 fallo interno.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opciones:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uso: </source>
        <translation>Aufruf: </translation>
    </message>
    <message>
        <source>uso: zorvandia-cli ORDEN [opciones]
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComandoAlgebra</name>
    <message>
        <source>diga sort, add, add-unique, intersect o subtract</source>
        <translation>geben Sie sort, add, add-unique, intersect oder subtract an</translation>
    </message>
    <message>
        <source>falta --system1 FILE</source>
        <translation>--system1 FILE fehlt</translation>
    </message>
</context>
<context>
    <name>ComandoAnalyze</name>
    <message>
        <source>falta --bets FILE</source>
        <translation>--bets FILE fehlt</translation>
    </message>
</context>
<context>
    <name>ComandoCalc</name>
    <message>
        <source>--cpu-seconds va con --optimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--moves va con --optimize</source>
        <translation>--moves gehört zu --optimize</translation>
    </message>
    <message>
        <source>--optimize necesita una garantía distinta de 5 (n): --type 1, 2 o 3</source>
        <translation>--optimize braucht eine andere Garantie als 5 (n): --type 1, 2 oder 3</translation>
    </message>
    <message>
        <source>--optimize trabaja sobre un cálculo desde cero</source>
        <translation>--optimize arbeitet auf einer Berechnung von Grund auf</translation>
    </message>
    <message>
        <source>con el origen desde fichero las estrellas van en secuencia: se usa el modo 3, no el %1</source>
        <translation>mit Ursprung aus einer Datei werden die Sterne der Reihe nach vergeben: Modus 3 wird verwendet, nicht %1</translation>
    </message>
</context>
<context>
    <name>ComandoCheck</name>
    <message>
        <source>dé --winning o --draws</source>
        <translation>geben Sie --winning oder --draws an</translation>
    </message>
    <message>
        <source>falta --bets FILE</source>
        <translation>--bets FILE fehlt</translation>
    </message>
    <message>
        <source>sorteos: %1 de %2</source>
        <translation>Ziehungen: %1 von %2</translation>
    </message>
</context>
<context>
    <name>ComandoFicheros</name>
    <message>
        <source>las apuestas importadas tienen el %1, que --numbers no marca</source>
        <translation>die importierten Tipps enthalten die %1, die --numbers nicht markiert</translation>
    </message>
    <message>
        <source>ninguna apuesta importada de </source>
        <translation>kein Tipp importiert aus </translation>
    </message>
    <message>
        <source>no se puede usar el fichero BASE </source>
        <translation>unbrauchbare BASIS-Datei </translation>
    </message>
</context>
<context>
    <name>ComandoGenerate</name>
    <message>
        <source>generando: %1 %</source>
        <translation>Erzeugung: %1 %</translation>
    </message>
</context>
<context>
    <name>ComandoGuarantees</name>
    <message>
        <source>--below va solo con --holes</source>
        <translation>--below gilt nur zusammen mit --holes</translation>
    </message>
    <message>
        <source>--level va solo con --numbers</source>
        <translation>--level gilt nur zusammen mit --numbers</translation>
    </message>
    <message>
        <source>dé --numbers LIST o --reference FILE</source>
        <translation>geben Sie --numbers LIST oder --reference FILE an</translation>
    </message>
    <message>
        <source>falta --bets FILE</source>
        <translation>--bets FILE fehlt</translation>
    </message>
    <message>
        <source>garantías: %1 %</source>
        <translation>Garantien: %1 %</translation>
    </message>
</context>
<context>
    <name>ComandoInforme</name>
    <message>
        <source>--optimize, --moves y --cpu-seconds son de calc: el informe describe el cálculo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diga summary o eliminated</source>
        <translation>geben Sie summary oder eliminated an</translation>
    </message>
    <message>
        <source>falta --base FILE.xml</source>
        <translation>--base FILE.xml fehlt</translation>
    </message>
</context>
<context>
    <name>ComandoOwnSystem</name>
    <message>
        <source>--numbers y --stars van juntas</source>
        <translation>--numbers und --stars gehören zusammen</translation>
    </message>
    <message>
        <source>destino repetido en </source>
        <translation>Ziel doppelt angegeben in </translation>
    </message>
    <message>
        <source>dé --source o --from-library</source>
        <translation>geben Sie --source oder --from-library an</translation>
    </message>
    <message>
        <source>dé los destinos como --numbers LIST --stars LIST o como --base FILE.xml</source>
        <translation>geben Sie die Ziele als --numbers LIST --stars LIST oder als --base FILE.xml an</translation>
    </message>
    <message>
        <source>falta --source FILE</source>
        <translation>--source FILE fehlt</translation>
    </message>
    <message>
        <source>no hay sistema </source>
        <translation>kein System </translation>
    </message>
    <message>
        <source>pareja no válida: </source>
        <translation>ungültiges Paar: </translation>
    </message>
    <message>
        <source>un destino de --map no es un número o estrella destino</source>
        <translation>ein Ziel von --map ist keine Zielzahl und kein Zielstern</translation>
    </message>
</context>
<context>
    <name>ComandoPrint</name>
    <message>
        <source>dé --pdf FILE o --printer NAME</source>
        <translation>geben Sie --pdf FILE oder --printer NAME an</translation>
    </message>
    <message>
        <source>falta --bets FILE</source>
        <translation>--bets FILE fehlt</translation>
    </message>
    <message>
        <source>imprimiendo…</source>
        <translation>Wird gedruckt…</translation>
    </message>
    <message>
        <source>no hay ninguna impresora llamada </source>
        <translation>kein Drucker mit dem Namen </translation>
    </message>
</context>
<context>
    <name>Contexto</name>
    <message>
        <source>la salida estándar</source>
        <translation>die Standardausgabe</translation>
    </message>
    <message>
        <source>no se puede escribir </source>
        <translation>Fehler beim Schreiben in </translation>
    </message>
</context>
<context>
    <name>DialogoModal</name>
    <message>
        <source>&amp;Volver</source>
        <translation>&amp;Zurück</translation>
    </message>
</context>
<context>
    <name>ObservadoresCalc</name>
    <message>
        <source>, mejor %1 apuestas</source>
        <translation>, bestes: %1 Tipps</translation>
    </message>
    <message>
        <source>optimizando: mejor %1, prueba %2 apuestas, %3 sin cubrir, quedan %4 s</source>
        <translation>Optimierung: bestes %1, teste %2 Tipps, %3 nicht abgedeckt, noch %4 s</translation>
    </message>
    <message>
        <source>reducción: %1 %, ciclo %2</source>
        <translation>Reduktion: %1 %, Zyklus %2</translation>
    </message>
</context>
<context>
    <name>Opciones</name>
    <message>
        <source> está fuera de </source>
        <translation> liegt außerhalb von </translation>
    </message>
    <message>
        <source>: falta el valor</source>
        <translation>: Wert fehlt</translation>
    </message>
    <message>
        <source>: valor vacío</source>
        <translation>: leerer Wert</translation>
    </message>
    <message>
        <source>necesita un nombre de fichero, no uno vacío</source>
        <translation>braucht einen Dateinamen, keinen leeren</translation>
    </message>
    <message>
        <source>opción desconocida: </source>
        <translation>unbekannte Option: </translation>
    </message>
    <message>
        <source>valor no válido: </source>
        <translation>ungültiger Wert: </translation>
    </message>
</context>
<context>
    <name>Subcomandos</name>
    <message>
        <source> (¿quería decir %1?)</source>
        <translation> (meinten Sie %1?)</translation>
    </message>
    <message>
        <source>error de escritura</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <source>orden desconocida: </source>
        <translation>unbekannter Befehl: </translation>
    </message>
</context>
<context>
    <name>TablaCalc</name>
    <message>
        <source> está fuera de (0, %1]</source>
        <translation> liegt außerhalb von (0, %1]</translation>
    </message>
    <message>
        <source>ahora se escribe %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmEscrutar</name>
    <message>
        <source>&amp;Al azar</source>
        <translation>&amp;Zufällig</translation>
    </message>
    <message>
        <source>&amp;Escrutar</source>
        <translation>&amp;Auswerten</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Abrir una combinación en ASCII</source>
        <translation>Eine Kombination in ASCII öffnen</translation>
    </message>
    <message>
        <source>Cómo habrían ido estas apuestas en sorteos pasados</source>
        <translation>Wie diese Tipps in vergangenen Ziehungen abgeschnitten hätten</translation>
    </message>
    <message>
        <source>ESCRUTADOR</source>
        <translation>AUSWERTUNG</translation>
    </message>
    <message>
        <source>Escruta la combinación</source>
        <translation>Wertet die Kombination aus</translation>
    </message>
    <message>
        <source>Escrutando ...</source>
        <translation>Wird ausgewertet ...</translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Sterne</translation>
    </message>
    <message>
        <source>Estrellas Ganadoras</source>
        <translation>Gewinnsterne</translation>
    </message>
    <message>
        <source>Genera automáticamente una combinación ganadora</source>
        <translation>Erzeugt automatisch eine Gewinnkombination</translation>
    </message>
    <message>
        <source>Historial</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Imprime la combinación</source>
        <translation>Druckt die Kombination</translation>
    </message>
    <message>
        <source>Imprime un informe de apuestas detallado</source>
        <translation>Druckt einen detaillierten Tippbericht</translation>
    </message>
    <message>
        <source>Inicializa todos los números</source>
        <translation>Setzt alle Zahlen zurück</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Números Ganadores</source>
        <translation>Gewinnzahlen</translation>
    </message>
    <message>
        <source>Premios</source>
        <translation>Gewinne</translation>
    </message>
    <message>
        <source>Resumen de Premios</source>
        <translation>Gewinnübersicht</translation>
    </message>
</context>
</TS>
