<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>AcercaDe</name>
    <message>
        <source>Acerca de ...</source>
        <translation>About ...</translation>
    </message>
    <message>
        <source>El autor de ZORVANDIA</source>
        <translation>The author of ZORVANDIA</translation>
    </message>
    <message>
        <source>Ir a </source>
        <translation>Go to </translation>
    </message>
</context>
<context>
    <name>Ajustes</name>
    <message>
        <source> y no se puede apartar (</source>
        <translation> and cannot be set aside (</translation>
    </message>
    <message>
        <source>): se usan los valores por defecto y los ajustes de esta ejecución no se guardan</source>
        <translation>): the defaults are used and this run's settings are not kept</translation>
    </message>
    <message>
        <source>: apartado como </source>
        <translation>: set aside as </translation>
    </message>
    <message>
        <source>: no es un número entero de %1..%2; se usa el valor por defecto</source>
        <translation> is ignored: not a whole number of %1..%2; the default is used</translation>
    </message>
    <message>
        <source>; se usan los valores por defecto</source>
        <translation>; the defaults are used</translation>
    </message>
    <message>
        <source>el fichero de ajustes </source>
        <translation>the settings file </translation>
    </message>
    <message>
        <source>no es un fichero normal</source>
        <translation>is not a regular file</translation>
    </message>
    <message>
        <source>pasa de 1 MiB</source>
        <translation>is larger than 1 MiB</translation>
    </message>
    <message>
        <source>se ignora el ajuste </source>
        <translation>the setting </translation>
    </message>
</context>
<context>
    <name>AlgebraCarga</name>
    <message>
        <source> Estrellas</source>
        <translation> Stars</translation>
    </message>
    <message>
        <source> Números</source>
        <translation> Numbers</translation>
    </message>
</context>
<context>
    <name>AlgebraSesion</name>
    <message>
        <source> apuestas más</source>
        <translation> more tickets</translation>
    </message>
    <message>
        <source>... y </source>
        <translation>... and </translation>
    </message>
    <message>
        <source>Apuestas del sistema resultante: </source>
        <translation>Tickets of the final system: </translation>
    </message>
    <message>
        <source>Guardar Sistema</source>
        <translation>Save System</translation>
    </message>
</context>
<context>
    <name>Analisis</name>
    <message>
        <source> (de más a menos frecuente)</source>
        <translation> (from most to least frequent)</translation>
    </message>
    <message>
        <source>ANALISIS</source>
        <translation>ANALYSIS</translation>
    </message>
    <message>
        <source>Apuestas : </source>
        <translation>Tickets : </translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Stars</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>Parejas de estrellas</source>
        <translation>Pairs of stars</translation>
    </message>
</context>
<context>
    <name>Ayuda</name>
    <message>
        <source>
Opciones comunes:
</source>
        <translation>
Common options:
</translation>
    </message>
    <message>
        <source>
zorvandia-cli ORDEN --help da las opciones de cada orden.
</source>
        <translation>
zorvandia-cli COMMAND --help gives the options of each command.
</translation>
    </message>
    <message>
        <source>     zorvandia-cli --version | --help

Órdenes:
</source>
        <translation>       zorvandia-cli --version | --help

Commands:
</translation>
    </message>
    <message>
        <source> [opciones]</source>
        <translation> [options]</translation>
    </message>
    <message>
        <source>Códigos de salida: 0 hecho, 2 entrada rechazada, 1 fallo interno.
</source>
        <translation>Exit codes: 0 done, 2 input refused, 1 internal failure.
</translation>
    </message>
    <message>
        <source>Opciones:
</source>
        <translation>Options:
</translation>
    </message>
    <message>
        <source>uso: </source>
        <translation>usage: </translation>
    </message>
    <message>
        <source>uso: zorvandia-cli ORDEN [opciones]
</source>
        <translation>usage: zorvandia-cli COMMAND [options]
</translation>
    </message>
</context>
<context>
    <name>Calculo</name>
    <message>
        <source>el número importado %1 no está entre los marcados</source>
        <translation>imported number %1 is not among the marked numbers</translation>
    </message>
</context>
<context>
    <name>CamposFiltros</name>
    <message>
        <source>(Suma Mín-Máx): </source>
        <translation>(Sum Min-Max): </translation>
    </message>
    <message>
        <source>: </source>
        <translation>: </translation>
    </message>
    <message>
        <source>Aciertos en el grupo: </source>
        <translation>Success in the group: </translation>
    </message>
    <message>
        <source>BOLA </source>
        <translation>BALL </translation>
    </message>
    <message>
        <source>Decena del 01 al 09: </source>
        <translation>From 01 to 09: </translation>
    </message>
    <message>
        <source>Decena del 10 al 19: </source>
        <translation>From 10 to 19: </translation>
    </message>
    <message>
        <source>Decena del 20 al 29: </source>
        <translation>From 20 to 29: </translation>
    </message>
    <message>
        <source>Decena del 30 al 39: </source>
        <translation>From 30 to 39: </translation>
    </message>
    <message>
        <source>Decena del 40 al 50: </source>
        <translation>From 40 to 50: </translation>
    </message>
    <message>
        <source>Distancia entre números 1 y 2(Mín-Máx): </source>
        <translation>Numbers 1 and 2: </translation>
    </message>
    <message>
        <source>Distancia entre números 2 y 3(Mín-Máx): </source>
        <translation>Numbers 2 and 3: </translation>
    </message>
    <message>
        <source>Distancia entre números 3 y 4(Mín-Máx): </source>
        <translation>Numbers 3 and 4: </translation>
    </message>
    <message>
        <source>Distancia entre números 4 y 5(Mín-Máx): </source>
        <translation>Numbers 4 and 5: </translation>
    </message>
    <message>
        <source>Distancia general números del 1 al 5(Mín-Máx): </source>
        <translation>General(Numbers from 1 to 5): </translation>
    </message>
    <message>
        <source>Distancias ordenadas: </source>
        <translation>Ordered Distances: </translation>
    </message>
    <message>
        <source>Figuras jugadas: </source>
        <translation>Figures: </translation>
    </message>
    <message>
        <source>Filtro BAJOS Y ALTOS:</source>
        <translation>Filter LOW AND HIGH NUMBERS:</translation>
    </message>
    <message>
        <source>Filtro DECENAS:</source>
        <translation>Filter TENS:</translation>
    </message>
    <message>
        <source>Filtro DISTANCIAS:</source>
        <translation>Filter DISTANCES:</translation>
    </message>
    <message>
        <source>Filtro GRUPOS DE NUMEROS:</source>
        <translation>Filter GROUPS OF NUMBERS:</translation>
    </message>
    <message>
        <source>Filtro GRUPOS RELACIONADOS:</source>
        <translation>Filter RELATED GROUPS:</translation>
    </message>
    <message>
        <source>Filtro PARES E IMPARES:</source>
        <translation>Filter ODD AND EVEN NUMBERS:</translation>
    </message>
    <message>
        <source>Filtro POSICIONES:</source>
        <translation>Filter POSITIONS:</translation>
    </message>
    <message>
        <source>Filtro SEGUIDOS:</source>
        <translation>Filter FOLLOWED NUMBERS:</translation>
    </message>
    <message>
        <source>Filtro SUMAS:</source>
        <translation>Filter SUMS:</translation>
    </message>
    <message>
        <source>Filtro TERMINACIONES:</source>
        <translation>Filter COMPLETIONS:</translation>
    </message>
    <message>
        <source>Grupo </source>
        <translation>Group </translation>
    </message>
    <message>
        <source>Intervalo </source>
        <translation>Interval </translation>
    </message>
    <message>
        <source>Números 01 al 24: </source>
        <translation>Numbers 01 to 24: </translation>
    </message>
    <message>
        <source>Números 25 al 50: </source>
        <translation>Numbers 25 to 50: </translation>
    </message>
    <message>
        <source>Números Seguidos: </source>
        <translation>Followed Numbers: </translation>
    </message>
    <message>
        <source>Números en el grupo: </source>
        <translation>Numbers in the group: </translation>
    </message>
    <message>
        <source>Números jugados (Pares-Impares): </source>
        <translation>Numbers (Even-Odd): </translation>
    </message>
    <message>
        <source>Números seleccionados en cada bola:</source>
        <translation>Selected numbers in balls:</translation>
    </message>
    <message>
        <source>Suma de Terminaciones: </source>
        <translation>Sum of Completions: </translation>
    </message>
    <message>
        <source>Terminados en </source>
        <translation>Completions to </translation>
    </message>
</context>
<context>
    <name>CarpetaPrograma</name>
    <message>
        <source>no se puede abrir el editor de textos</source>
        <translation>cannot start the text editor</translation>
    </message>
    <message>
        <source>no se puede crear la carpeta del programa</source>
        <translation>cannot create the program's folder</translation>
    </message>
</context>
<context>
    <name>ComandoAlgebra</name>
    <message>
        <source>Combina dos ficheros de apuestas por sus cinco números: ordena el sistema 1, suma ambos (con o sin repetidas), sus apuestas comunes, o el sistema 1 menos el 2. El resultado guarda el orden del sistema 1 y luego el del 2, y recibe estrellas según la regla. Las apuestas van a --out o a stdout, una por línea.</source>
        <translation>Combines two bet files by their five numbers: sort system 1, add both (with or without repeated bets), their common bets, or system 1 minus system 2. The result keeps the order of system 1, then system 2, and gets stars by the rule. Bets go to --out or stdout, one a line.</translation>
    </message>
    <message>
        <source>diga sort, add, add-unique, intersect o subtract</source>
        <translation>say sort, add, add-unique, intersect or subtract</translation>
    </message>
    <message>
        <source>dos estrellas fijas, dos al azar de las del resultado, o ninguna</source>
        <translation>two fixed stars, two random result stars, or none</translation>
    </message>
    <message>
        <source>el sistema 1</source>
        <translation>system 1</translation>
    </message>
    <message>
        <source>el sistema 1 no lleva estrellas</source>
        <translation>system 1 has no stars</translation>
    </message>
    <message>
        <source>el sistema 2</source>
        <translation>system 2</translation>
    </message>
    <message>
        <source>el sistema 2 no lleva estrellas</source>
        <translation>system 2 has no stars</translation>
    </message>
    <message>
        <source>estrellas del resultado (por defecto 1,2; "" ninguna)</source>
        <translation>stars of the result (default 1,2; "" none)</translation>
    </message>
    <message>
        <source>falta --system1 FILE</source>
        <translation>--system1 FILE is required</translation>
    </message>
    <message>
        <source>ordenar de mayor a menor</source>
        <translation>sort in descending order</translation>
    </message>
    <message>
        <source>ordenar, sumar, cruzar o restar dos ficheros de apuestas</source>
        <translation>sort, add, intersect or subtract two bet files</translation>
    </message>
    <message>
        <source>semilla de las estrellas al azar</source>
        <translation>seed of the random stars</translation>
    </message>
</context>
<context>
    <name>ComandoAnalyze</name>
    <message>
        <source>Cuenta cuántas apuestas del fichero (ASCII con estrellas) llevan cada número y cada estrella, con su porcentaje, luego lo mismo de más a menos frecuente, y las 55 parejas de estrellas con sus cuentas.</source>
        <translation>Counts how many bets of the file (an ASCII bet file with stars) hold each number and each star, with the percentage of the bets, then the same sorted from the most to the least frequent, and the 55 pairs of stars with their counts.</translation>
    </message>
    <message>
        <source>falta --bets FILE</source>
        <translation>--bets FILE is required</translation>
    </message>
    <message>
        <source>frecuencias de números, estrellas y parejas de estrellas de un fichero</source>
        <translation>frequencies of the numbers, stars and star pairs of a bet file</translation>
    </message>
    <message>
        <source>las apuestas (fichero ASCII con estrellas)</source>
        <translation>the bets (an ASCII bet file with stars)</translation>
    </message>
</context>
<context>
    <name>ComandoCalc</name>
    <message>
        <source>--cpu-seconds va con --optimize</source>
        <translation>--cpu-seconds goes with --optimize</translation>
    </message>
    <message>
        <source>--moves va con --optimize</source>
        <translation>--moves goes with --optimize</translation>
    </message>
    <message>
        <source>--optimize necesita una garantía distinta de 5 (n): --type 1, 2 o 3</source>
        <translation>--optimize needs a guarantee other than 5 (n): --type 1, 2 or 3</translation>
    </message>
    <message>
        <source>--optimize trabaja sobre un cálculo desde cero</source>
        <translation>--optimize works on a calculation from zero</translation>
    </message>
    <message>
        <source>Forma todas las combinaciones de 5 de los números marcados, aplica los filtros activos, reduce con la garantía elegida y da a cada apuesta sus estrellas. Los ficheros --base y --ascii se leen donde aparecen: las opciones posteriores mandan. Ctrl-C detiene los ciclos y la optimización y conserva lo mejor.</source>
        <translation>Builds every 5-number combination of the marked numbers, runs the active filters, reduces under the chosen guarantee and gives every bet its stars. The files of --base and --ascii are read where they appear: later options override them. Ctrl-C stops the cycles and the optimization, keeping the best.</translation>
    </message>
    <message>
        <source>ciclos</source>
        <translation>cycles</translation>
    </message>
    <message>
        <source>con el origen desde fichero las estrellas van en secuencia: se usa el modo 3, no el %1</source>
        <translation>with the origin from a file the stars go in sequence: star mode 3 is used, not %1</translation>
    </message>
    <message>
        <source>condicionadas</source>
        <translation>conditioned</translation>
    </message>
    <message>
        <source>eliminadas</source>
        <translation>eliminated</translation>
    </message>
    <message>
        <source>estrellas</source>
        <translation>stars</translation>
    </message>
    <message>
        <source>iniciales</source>
        <translation>initial</translation>
    </message>
    <message>
        <source>líneas</source>
        <translation>lines</translation>
    </message>
    <message>
        <source>líneas opt.</source>
        <translation>opt. lines</translation>
    </message>
    <message>
        <source>multiplicador</source>
        <translation>multiplier</translation>
    </message>
    <message>
        <source>números</source>
        <translation>numbers</translation>
    </message>
    <message>
        <source>optimizadas</source>
        <translation>optimized</translation>
    </message>
    <message>
        <source>precio</source>
        <translation>price</translation>
    </message>
    <message>
        <source>reducidas</source>
        <translation>reduced</translation>
    </message>
    <message>
        <source>segundos</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>un cálculo: combinar, filtrar, reducir y poner estrellas</source>
        <translation>one calculation: combine, filter, reduce and give stars</translation>
    </message>
</context>
<context>
    <name>ComandoCheck</name>
    <message>
        <source>Escruta las apuestas del fichero como el escrutador: contra la combinación ganadora (el resumen de premios; none o "" = nada marcado, otra cantidad de números o estrellas se rechaza) o contra un fichero de sorteos pasados (comas o punto y coma, estrellas 1..12, cabecera opcional): totales de cada categoría, sorteos con premio y el mejor premio.</source>
        <translation>Scores the bets of the file as the checker does: against the winning combination (the summary of prizes; none or "" = nothing marked, any other count of numbers or stars is refused) or against a file of past draws (commas or semicolons, stars 1..12, an optional header): the totals of every category, the draws with a prize and the best prize.</translation>
    </message>
    <message>
        <source>dé --winning o --draws</source>
        <translation>give either --winning or --draws</translation>
    </message>
    <message>
        <source>escrutar un fichero de apuestas contra una combinación o sorteos pasados</source>
        <translation>score a bet file against a winning combination or past draws</translation>
    </message>
    <message>
        <source>falta --bets FILE</source>
        <translation>--bets FILE is required</translation>
    </message>
    <message>
        <source>la combinación ganadora: 5 números y 2 estrellas distintos; none o "" = nada marcado</source>
        <translation>the winning combination: 5 different numbers, 2 different stars; none or "" = nothing marked</translation>
    </message>
    <message>
        <source>las apuestas (fichero ASCII con estrellas)</source>
        <translation>the bets (an ASCII bet file with stars)</translation>
    </message>
    <message>
        <source>sorteos pasados, uno por línea "fecha,n1,..,n5,e1,e2"</source>
        <translation>past draws, one a line "date,n1,..,n5,s1,s2"</translation>
    </message>
    <message>
        <source>sorteos: %1 de %2</source>
        <translation>draws: %1 of %2</translation>
    </message>
</context>
<context>
    <name>ComandoFicheros</name>
    <message>
        <source>las apuestas importadas tienen el %1, que --numbers no marca</source>
        <translation>the imported bets hold %1, which --numbers does not mark</translation>
    </message>
    <message>
        <source>ninguna apuesta importada de </source>
        <translation>no bet imported from </translation>
    </message>
    <message>
        <source>no se puede usar el fichero BASE </source>
        <translation>cannot use the BASE file </translation>
    </message>
    <message>
        <source>partir de las apuestas de un fichero ASCII, como "Desde fichero"</source>
        <translation>start from the bets of an ASCII file, as "Desde fichero"</translation>
    </message>
    <message>
        <source>un fichero BASE: números, estrellas, filtros, reducción; con errores se rechaza</source>
        <translation>a BASE file: numbers, stars, filters, reduction; one with errors is refused</translation>
    </message>
</context>
<context>
    <name>ComandoGenerate</name>
    <message>
        <source>0..4294967295: la misma semilla da las mismas apuestas</source>
        <translation>0..4294967295: the same seed gives the same bets</translation>
    </message>
    <message>
        <source>N apuestas distintas al azar de los números dados</source>
        <translation>N different random bets from the given numbers</translation>
    </message>
    <message>
        <source>Saca N apuestas distintas al azar de todas las combinaciones de 5 de los números de la lista, cada una con las dos estrellas dadas. Sin --seed el reloj siembra el sorteo. Se rechaza (salida 2): menos de 5 números, una cantidad menor que 1, estrellas distintas de 2, más apuestas que el sistema total.</source>
        <translation>Draws N different bets at random from all 5-number combinations of the numbers of the list, each with the two stars given. Without --seed the clock seeds the draw. Refused (exit 2): fewer than 5 numbers, a count below 1, stars other than 2, a count above the total system.</translation>
    </message>
    <message>
        <source>cuántas apuestas distintas</source>
        <translation>how many different bets</translation>
    </message>
    <message>
        <source>generando: %1 %</source>
        <translation>generating: %1 %</translation>
    </message>
    <message>
        <source>las dos estrellas de cada apuesta</source>
        <translation>the two stars of every bet</translation>
    </message>
    <message>
        <source>los números, p. ej. 1-10,15 (1..50)</source>
        <translation>the numbers, e.g. 1-10,15 (1..50)</translation>
    </message>
</context>
<context>
    <name>ComandoGuarantees</name>
    <message>
        <source>--below va solo con --holes</source>
        <translation>--below applies to --holes only</translation>
    </message>
    <message>
        <source>--level va solo con --numbers</source>
        <translation>--level applies to --numbers only</translation>
    </message>
    <message>
        <source>0..6, por defecto el nivel; 6 escribe todos los casos</source>
        <translation>0..6, default the level; 6 writes every case</translation>
    </message>
    <message>
        <source>Para cada caso del conjunto de referencia, cuántos números como mucho comparte con él alguna apuesta del sistema final, y cuántas apuestas finales comparten cada número de ellos.</source>
        <translation>For every case of the reference set, the most numbers any bet of the final system shares with it, and how many final bets share each number of them.</translation>
    </message>
    <message>
        <source>dé --numbers LIST o --reference FILE</source>
        <translation>give either --numbers LIST or --reference FILE</translation>
    </message>
    <message>
        <source>el sistema final (solo cuentan los números)</source>
        <translation>the final system (only the numbers count)</translation>
    </message>
    <message>
        <source>escribir los casos cuyo mejor resultado queda bajo B</source>
        <translation>write the cases whose best result is below B</translation>
    </message>
    <message>
        <source>falta --bets FILE</source>
        <translation>--bets FILE is required</translation>
    </message>
    <message>
        <source>garantías: %1 %</source>
        <translation>guarantees: %1 %</translation>
    </message>
    <message>
        <source>números por caso de --numbers: 1..5, 0 = todos; por defecto 5</source>
        <translation>numbers per case of --numbers: 1..5, 0 = all; default 5</translation>
    </message>
    <message>
        <source>qué garantiza un sistema final frente a un conjunto de referencia</source>
        <translation>what a final system guarantees over a reference set</translation>
    </message>
    <message>
        <source>referencia: las apuestas de un fichero importado</source>
        <translation>reference: the bets of a file, read as an import</translation>
    </message>
    <message>
        <source>referencia: todas las combinaciones de estos números</source>
        <translation>reference: every combination of these numbers</translation>
    </message>
</context>
<context>
    <name>ComandoInforme</name>
    <message>
        <source>--optimize, --moves y --cpu-seconds son de calc: el informe describe el cálculo</source>
        <translation>--optimize, --moves and --cpu-seconds belong to calc: the report describes the calculation</translation>
    </message>
    <message>
        <source>Calcula el ajuste del fichero BASE (con las opciones de calc) e imprime el resumen de números, estrellas y filtros, o el informe de las apuestas eliminadas por cada filtro, en el idioma elegido. El resumen lleva la dirección web guardada por el programa.</source>
        <translation>Calculates the setting of the BASE file (with calc's options) and prints the summary of numbers, stars and filters, or the report of the bets eliminated by each filter, in the chosen language. The summary carries the web address the program saved.</translation>
    </message>
    <message>
        <source>diga summary o eliminated</source>
        <translation>say summary or eliminated</translation>
    </message>
    <message>
        <source>el informe resumen o el de eliminadas de un fichero BASE</source>
        <translation>the summary or the eliminated-bets report of a BASE file</translation>
    </message>
    <message>
        <source>falta --base FILE.xml</source>
        <translation>--base FILE.xml is required</translation>
    </message>
</context>
<context>
    <name>ComandoOwnSystem</name>
    <message>
        <source>--numbers y --stars van juntas</source>
        <translation>--numbers and --stars go together</translation>
    </message>
    <message>
        <source>Traduce cada apuesta del fichero origen a los números y estrellas destino: por defecto el k-ésimo número origen menor pasa a ser el k-ésimo destino menor, y lo mismo con las estrellas. --map (--map-stars) elige en cambio, para cada destino D, el origen S al que sustituye; entonces cada número (estrella) destino necesita su pareja. Más números destino que los que usa el origen se rechazan salvo con --allow-unused (o con un sistema de la biblioteca sobre no más números que aquellos para los que se hizo): los sobrantes no van en ninguna apuesta. Las apuestas van a --out o a stdout. --library lista los sistemas que trae el programa; --from-library ID toma uno como origen.</source>
        <translation>Translates every bet of the source file onto the target numbers and stars: by default the k-th smallest source number becomes the k-th smallest target, and likewise for stars. --map (--map-stars) chooses instead, for every target D, the source S it replaces; then every target number (star) needs one pair. More target numbers than the source uses are refused unless --allow-unused is given (or a library system goes onto no more numbers than it was made for): those left over are in no ticket. Bets go to --out or stdout. --library lists the systems shipped with the program; --from-library ID takes one as the source.</translation>
    </message>
    <message>
        <source>acepta más números destino que los que usa el origen (los sobrantes no van en ninguna apuesta)</source>
        <translation>accept more target numbers than the source uses (those left over are in no ticket)</translation>
    </message>
    <message>
        <source>destino repetido en </source>
        <translation>target given twice in </translation>
    </message>
    <message>
        <source>dé --source o --from-library</source>
        <translation>give either --source or --from-library</translation>
    </message>
    <message>
        <source>dé los destinos como --numbers LIST --stars LIST o como --base FILE.xml</source>
        <translation>give the targets either as --numbers LIST --stars LIST or as --base FILE.xml</translation>
    </message>
    <message>
        <source>el sistema a traducir</source>
        <translation>the system to translate</translation>
    </message>
    <message>
        <source>falta --source FILE</source>
        <translation>--source FILE is required</translation>
    </message>
    <message>
        <source>las estrellas destino</source>
        <translation>the target stars</translation>
    </message>
    <message>
        <source>lista los sistemas de la biblioteca</source>
        <translation>list the systems of the library</translation>
    </message>
    <message>
        <source>lo mismo para las estrellas</source>
        <translation>the same for the stars</translation>
    </message>
    <message>
        <source>los destinos de un fichero BASE</source>
        <translation>the targets from a BASE file</translation>
    </message>
    <message>
        <source>los números destino</source>
        <translation>the target numbers</translation>
    </message>
    <message>
        <source>no hay sistema </source>
        <translation>no library system </translation>
    </message>
    <message>
        <source>para cada número destino D, el número origen S que lo da</source>
        <translation>for every target number D, the source S it replaces</translation>
    </message>
    <message>
        <source>pareja no válida: </source>
        <translation>bad pair: </translation>
    </message>
    <message>
        <source>traducir un sistema a otros números y estrellas</source>
        <translation>translate a system onto other numbers and stars</translation>
    </message>
    <message>
        <source>un destino de --map no es un número o estrella destino</source>
        <translation>a --map target is not a target number or star</translation>
    </message>
    <message>
        <source>un sistema de la biblioteca (ID como 20-3) como origen</source>
        <translation>a system of the library (ID as 20-3) as the source</translation>
    </message>
</context>
<context>
    <name>ComandoPrint</name>
    <message>
        <source>0 vertical, 1 apaisado</source>
        <translation>0 portrait, 1 landscape</translation>
    </message>
    <message>
        <source>Imprime las apuestas del fichero (con estrellas) en boletos, un boleto por página, o con --summary la página resumen del trabajo. Los márgenes van en twips (1/1440 de pulgada) desde el origen de la página y por defecto son los de la configuración de impresión guardada. --pdf escribe un PDF A4 cuyo origen es la esquina superior izquierda del papel. --calibration (sin --bets) imprime el contorno de todas las casillas del modelo para ajustar los márgenes. Los modelos del usuario son ficheros JSON de la carpeta «modelos» del programa (docs/slip-model.md); --list-models los lista.</source>
        <translation>Prints the bets of the file (with stars) as lottery slips, one page a slip, or with --summary the summary page of the job. Margins are in twips (1/1440 inch) from the page origin and default to the saved print settings. --pdf writes an A4 PDF whose origin is the paper's top-left corner. --calibration (no --bets) prints the outline of every box of the model, to adjust the margins. The user's models are JSON files in the program's "modelos" folder (docs/slip-model.md); --list-models lists them.</translation>
    </message>
    <message>
        <source>apuestas por boleto</source>
        <translation>bets per slip</translation>
    </message>
    <message>
        <source>dé --pdf FILE o --printer NAME</source>
        <translation>give either --pdf FILE or --printer NAME</translation>
    </message>
    <message>
        <source>escribir un PDF A4</source>
        <translation>write an A4 PDF</translation>
    </message>
    <message>
        <source>falta --bets FILE</source>
        <translation>--bets FILE is required</translation>
    </message>
    <message>
        <source>imprimiendo…</source>
        <translation>printing…</translation>
    </message>
    <message>
        <source>imprimir en esa cola</source>
        <translation>print to that queue</translation>
    </message>
    <message>
        <source>imprimir la página de calibración del modelo</source>
        <translation>print the model's calibration page</translation>
    </message>
    <message>
        <source>imprimir la página resumen del trabajo</source>
        <translation>print the job's summary page</translation>
    </message>
    <message>
        <source>imprimir un fichero de apuestas en boletos, a PDF o a una impresora</source>
        <translation>print a bet file as lottery slips, to a PDF or a printer</translation>
    </message>
    <message>
        <source>las apuestas (con estrellas)</source>
        <translation>the bets (with stars)</translation>
    </message>
    <message>
        <source>listar los modelos de boleto</source>
        <translation>list the slip models</translation>
    </message>
    <message>
        <source>margen izquierdo en twips (por defecto el guardado)</source>
        <translation>left margin in twips (default the saved one)</translation>
    </message>
    <message>
        <source>margen superior en twips (por defecto el guardado)</source>
        <translation>top margin in twips (default the saved one)</translation>
    </message>
    <message>
        <source>modelo de boleto: 820, 830 o uno del usuario (--list-models)</source>
        <translation>slip model: 820, 830 or one of the user's (--list-models)</translation>
    </message>
    <message>
        <source>no hay ninguna impresora llamada </source>
        <translation>no printer named </translation>
    </message>
    <message>
        <source>nombre del trabajo y del resumen</source>
        <translation>name of the job and of the summary</translation>
    </message>
    <message>
        <source>sin cabecera</source>
        <translation>no header</translation>
    </message>
    <message>
        <source>sin estrellas</source>
        <translation>no stars</translation>
    </message>
    <message>
        <source>sin marcas de lectura</source>
        <translation>no reading marks</translation>
    </message>
    <message>
        <source>solo el boleto N</source>
        <translation>only slip N</translation>
    </message>
    <message>
        <source>solo los boletos A a B</source>
        <translation>only slips A to B</translation>
    </message>
</context>
<context>
    <name>ComandoVersion</name>
    <message>
        <source>Pide al sitio web (--site, o la dirección web guardada por el programa) su fichero xml/kestrovaversion.xml y dice si existe una versión más nueva que la del programa, con las novedades. Sale con 1 cuando la comprobación falla (el motivo en stderr).</source>
        <translation>Asks the web site (--site, or the web address the program saved) for its file xml/kestrovaversion.xml and says whether a newer version than the program's exists, with the news. Exits with 1 when the check fails (the reason on stderr).</translation>
    </message>
    <message>
        <source>comprobar si hay una versión más nueva del programa</source>
        <translation>check whether a newer version of the program exists</translation>
    </message>
    <message>
        <source>el sitio web al que preguntar (por defecto la dirección guardada)</source>
        <translation>the web site to ask (default the saved web address)</translation>
    </message>
</context>
<context>
    <name>ComprobarVersion</name>
    <message>
        <source>Consulte más información en </source>
        <translation>See more information at </translation>
    </message>
    <message>
        <source>Error de conexión</source>
        <translation>Connection error</translation>
    </message>
    <message>
        <source>Error de conexión a internet</source>
        <translation>Connection error</translation>
    </message>
    <message>
        <source>Existe una nueva versión disponible</source>
        <translation>There is a new version available</translation>
    </message>
    <message>
        <source>No ha sido posible comprobar la versión.</source>
        <translation>Has not been possible to check the version.</translation>
    </message>
    <message>
        <source>Nueva versión: </source>
        <translation>New version: </translation>
    </message>
    <message>
        <source>Usted ya tiene la última versión.
No hay nueva versión disponible.</source>
        <translation>You already have the latest version.
No new version available.</translation>
    </message>
</context>
<context>
    <name>Contexto</name>
    <message>
        <source>la salida estándar</source>
        <translation>the standard output</translation>
    </message>
    <message>
        <source>no se puede escribir </source>
        <translation>cannot write </translation>
    </message>
</context>
<context>
    <name>DesdeFichero</name>
    <message>
        <source>AVISO: El sistema importado tiene apuestas repetidas y estas han sido eliminadas</source>
        <translation>WARNING: Import system have repeated tickets and these have been eliminated</translation>
    </message>
    <message>
        <source>LAS ESTRELLAS SE GENERARAN SECUENCIALMENTE(La combinación importada tiene %1 estrellas diferentes), ¿ DESEA CONTINUAR DE TODAS FORMAS ?</source>
        <translation>STARS MODE SECUENTIAL (There are %1 different stars), DO YOU CONTINUE ?</translation>
    </message>
    <message>
        <source>SOLO SE TRATARAN LOS NUMEROS DE LA COMBINACION AL IMPORTAR, FILTRAR O REDUCIR.</source>
        <translation>ONLY NUMBERS WILL BE COMBINATED.</translation>
    </message>
    <message>
        <source>TOTAL apuestas repetidas: </source>
        <translation>TOTAL repeated tickets: </translation>
    </message>
</context>
<context>
    <name>DestinosImpresion</name>
    <message>
        <source>Fichero PDF…</source>
        <translation>PDF file…</translation>
    </message>
    <message>
        <source>Ficheros PDF (*.PDF)|*.PDF|</source>
        <translation>PDF Files (*.PDF)|*.PDF|</translation>
    </message>
    <message>
        <source>Guardar Fichero PDF</source>
        <translation>Save PDF File</translation>
    </message>
    <message>
        <source>boletos</source>
        <translation>slips</translation>
    </message>
    <message>
        <source>calibración</source>
        <translation>calibration</translation>
    </message>
    <message>
        <source>resumen</source>
        <translation>summary</translation>
    </message>
</context>
<context>
    <name>DialogoFiltro</name>
    <message>
        <source>FIGURAS</source>
        <translation>FIGURES</translation>
    </message>
</context>
<context>
    <name>DialogoModal</name>
    <message>
        <source>&amp;Volver</source>
        <translation>&amp;Back</translation>
    </message>
</context>
<context>
    <name>DialogosFichero</name>
    <message>
        <source>Abrir Fichero</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Abrir Sistema</source>
        <translation>Open System</translation>
    </message>
    <message>
        <source>Abrir una BASE de ZORVANDIA en XML</source>
        <translation>Open XML file</translation>
    </message>
    <message>
        <source>Fichero BASE (*.XML)|*.XML|Todos los archivos (*.*)|*.*|</source>
        <translation>Base File (*.XML)|*.XML|All Files (*.*)|*.*|</translation>
    </message>
    <message>
        <source>Ficheros de Apuestas (*.TXT)|*.TXT|Ficheros de Apuestas (*.ASC)|*.ASC|Todos los archivos (*.*)|*.*|</source>
        <translation>Files (*.TXT)|*.TXT|Files (*.ASC)|*.ASC|All Files (*.*)|*.*|</translation>
    </message>
    <message>
        <source>Guardar una BASE de ZORVANDIA en XML</source>
        <translation>Save XML file</translation>
    </message>
</context>
<context>
    <name>EditorBloquesGrupos</name>
    <message>
        <source>Modificar</source>
        <translation>Modify</translation>
    </message>
</context>
<context>
    <name>Enlaces</name>
    <message>
        <source>El manual está en:</source>
        <translation>The manual is at:</translation>
    </message>
    <message>
        <source>El sistema no tiene un programa que abra documentos (xdg-open), así que el manual no se puede mostrar.</source>
        <translation>The system has no program that opens documents (xdg-open), so the manual cannot be shown.</translation>
    </message>
    <message>
        <source>No hay ningún visor de PDF instalado para abrir el manual.</source>
        <translation>No PDF viewer is installed to open the manual.</translation>
    </message>
    <message>
        <source>¿Abrir la carpeta que lo contiene?</source>
        <translation>Open the folder that holds it?</translation>
    </message>
</context>
<context>
    <name>Escrutar</name>
    <message>
        <source>Apuestas : </source>
        <translation>Tickets : </translation>
    </message>
    <message>
        <source>Boletos : </source>
        <translation>Tickets/5 : </translation>
    </message>
    <message>
        <source>Importe : </source>
        <translation>Prize : </translation>
    </message>
</context>
<context>
    <name>FicherosRecientes</name>
    <message>
        <source>No se encuentra el fichero: </source>
        <translation>File not found: </translation>
    </message>
</context>
<context>
    <name>Filtros</name>
    <message>
        <source>ALTOS Y BAJOS</source>
        <translation>LOW AND HIGH NUMBERS</translation>
    </message>
    <message>
        <source>DECENAS</source>
        <translation>TENS</translation>
    </message>
    <message>
        <source>DISTANCIAS</source>
        <translation>DISTANCES</translation>
    </message>
    <message>
        <source>Filtrando ... Bajos y Altos</source>
        <translation>Filtering ... Low &amp; High numbers</translation>
    </message>
    <message>
        <source>Filtrando ... Decenas</source>
        <translation>Filtering ... Tens</translation>
    </message>
    <message>
        <source>Filtrando ... Distancias</source>
        <translation>Filtering ... Distances</translation>
    </message>
    <message>
        <source>Filtrando ... Grupos Relacionados</source>
        <translation>Filtering ... Related Groups</translation>
    </message>
    <message>
        <source>Filtrando ... Grupos de Números</source>
        <translation>Filtering ... Groups of numbers</translation>
    </message>
    <message>
        <source>Filtrando ... Pares e Impares</source>
        <translation>Filtering ... Odd &amp; Even numbers</translation>
    </message>
    <message>
        <source>Filtrando ... Posiciones</source>
        <translation>Filtering ... Positions</translation>
    </message>
    <message>
        <source>Filtrando ... Seguidos</source>
        <translation>Filtering ... Followed numbers</translation>
    </message>
    <message>
        <source>Filtrando ... Sumas</source>
        <translation>Filtering ... Sums</translation>
    </message>
    <message>
        <source>Filtrando ... Terminaciones</source>
        <translation>Filtering ... Completions</translation>
    </message>
    <message>
        <source>GRUPOS DE NUMEROS</source>
        <translation>GROUPS OF NUMBERS</translation>
    </message>
    <message>
        <source>GRUPOSRELACIONADOS</source>
        <translation>RELATEDGROUPS</translation>
    </message>
    <message>
        <source>PARES E IMPARES</source>
        <translation>ODD AND EVEN NUMBERS</translation>
    </message>
    <message>
        <source>POSICIONES</source>
        <translation>POSITIONS</translation>
    </message>
    <message>
        <source>SEGUIDOS</source>
        <translation>FOLLOWED NUMBERS</translation>
    </message>
    <message>
        <source>SUMAS</source>
        <translation>SUMS</translation>
    </message>
    <message>
        <source>TERMINACIONES</source>
        <translation>COMPLETIONS</translation>
    </message>
</context>
<context>
    <name>GarantiasAcciones</name>
    <message>
        <source>Apuestas</source>
        <translation>Tickets</translation>
    </message>
    <message>
        <source>Con menos de %1 aciertos</source>
        <translation>With fewer than %1 hits</translation>
    </message>
    <message>
        <source>Guardar en modo ASCII(texto) las apuestas</source>
        <translation>Save tickets ASCII mode</translation>
    </message>
    <message>
        <source>Porcentajes</source>
        <translation>Percentages</translation>
    </message>
    <message>
        <source>Sólo se pueden guardar como apuestas los casos de 5 números ("si 5 Aciertos" o "Todas")</source>
        <translation>Only cases of 5 numbers can be saved as tickets ("if 5 Successes" or "All")</translation>
    </message>
    <message>
        <source>Todas las apuestas</source>
        <translation>All tickets</translation>
    </message>
    <message>
        <source>de </source>
        <translation>of </translation>
    </message>
</context>
<context>
    <name>GarantiasTextos</name>
    <message>
        <source>    de 5          de 4           de 3          de 2          de 1          de 0</source>
        <translation>    of 5           of 4            of 3           of 2           of 1           of 0</translation>
    </message>
    <message>
        <source> Aciertos</source>
        <translation> Successes</translation>
    </message>
    <message>
        <source> Apuestas)</source>
        <translation> Tickets)</translation>
    </message>
    <message>
        <source>&amp;Calcular</source>
        <translation>&amp;Calculate</translation>
    </message>
    <message>
        <source>Apuestas</source>
        <translation>Tickets</translation>
    </message>
    <message>
        <source>Apuestas actuales : </source>
        <translation>Current tickets : </translation>
    </message>
    <message>
        <source>Calculando garantías y porcentajes ...</source>
        <translation>Calculating guarantees and percentages ...</translation>
    </message>
    <message>
        <source>Cálculo de Garantías y de Porcentajes sólo sobre Números</source>
        <translation>Calculation of Guarantees and Percentages only Numbers</translation>
    </message>
    <message>
        <source>Detener el proceso</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Garantías sobre el SISTEMA CONDICIONADO</source>
        <translation>Guarantees over FILTER SYSTEM</translation>
    </message>
    <message>
        <source>Garantías sobre el SISTEMA IMPORTADO</source>
        <translation>Guarantees over IMPORT SYSTEM</translation>
    </message>
    <message>
        <source>Garantías sobre el SISTEMA TOTAL</source>
        <translation>Guarantees over TOTAL SYSTEM</translation>
    </message>
    <message>
        <source>Guardar en modo ASCII(texto) las apuestas</source>
        <translation>Save tickets ASCII mode</translation>
    </message>
    <message>
        <source>Información para copiar y pegar en otro lugar</source>
        <translation>Copy/paste this information</translation>
    </message>
    <message>
        <source>Porcentajes</source>
        <translation>Percentages</translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Ver informe de garantías en el Bloc de Notas</source>
        <translation>View summary of guarantees on notepad</translation>
    </message>
    <message>
        <source>si </source>
        <translation>if </translation>
    </message>
</context>
<context>
    <name>GarantiasVista</name>
    <message>
        <source> de </source>
        <translation> of </translation>
    </message>
    <message>
        <source> si </source>
        <translation> if </translation>
    </message>
    <message>
        <source>Proceso de cálculo de porcentajes/garantías detenido</source>
        <translation>Process of calculation of guarantees and percentages stopped</translation>
    </message>
</context>
<context>
    <name>Generador</name>
    <message>
        <source> Apuestas</source>
        <translation> Tickets</translation>
    </message>
    <message>
        <source> Números</source>
        <translation> Numbers</translation>
    </message>
</context>
<context>
    <name>GeneradorEnvio</name>
    <message>
        <source>Guardar Fichero</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>no se puede crear la carpeta del programa</source>
        <translation>cannot create the program's folder</translation>
    </message>
</context>
<context>
    <name>GuardarApuestas</name>
    <message>
        <source>Guardar las apuestas en Modo ASCII</source>
        <translation>Save tickets ASCII mode</translation>
    </message>
</context>
<context>
    <name>Historial</name>
    <message>
        <source> sorteo)</source>
        <translation> draw)</translation>
    </message>
    <message>
        <source> sorteos)</source>
        <translation> draws)</translation>
    </message>
    <message>
        <source>Apuestas premiadas en todos los sorteos :</source>
        <translation>Winning tickets over all draws :</translation>
    </message>
    <message>
        <source>Mejor premio : </source>
        <translation>Best prize : </translation>
    </message>
    <message>
        <source>Sorteos : </source>
        <translation>Draws : </translation>
    </message>
    <message>
        <source>Sorteos con premio : </source>
        <translation>Draws with a prize : </translation>
    </message>
    <message>
        <source>ninguno</source>
        <translation>none</translation>
    </message>
</context>
<context>
    <name>HistorialFilas</name>
    <message>
        <source>Combinación</source>
        <translation>Combination</translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Ficheros CSV (*.CSV)|*.CSV|</source>
        <translation>CSV Files (*.CSV)|*.CSV|</translation>
    </message>
    <message>
        <source>Guardar Fichero CSV</source>
        <translation>Save CSV File</translation>
    </message>
    <message>
        <source>Mejor premio</source>
        <translation>Best prize</translation>
    </message>
    <message>
        <source>Premios</source>
        <translation>Prizes</translation>
    </message>
    <message>
        <source>sin premio</source>
        <translation>no prize</translation>
    </message>
</context>
<context>
    <name>HistorialSorteos</name>
    <message>
        <source>el fichero no tiene ningún sorteo</source>
        <translation>the file holds no draw</translation>
    </message>
    <message>
        <source>línea </source>
        <translation>line </translation>
    </message>
    <message>
        <source>no se puede leer el fichero </source>
        <translation>cannot read the file </translation>
    </message>
    <message>
        <source>se esperan 8 campos (fecha, 5 números, 2 estrellas) y hay </source>
        <translation>expected 8 fields (date, 5 numbers, 2 stars), found </translation>
    </message>
</context>
<context>
    <name>ImportarASCII</name>
    <message>
        <source>Apuesta con menos de 5 números (Apuesta </source>
        <translation>Ticket haven't 5 numbers (Ticket </translation>
    </message>
    <message>
        <source>Apuesta con menos de 7 números (Apuesta </source>
        <translation>Ticket haven't 7 numbers (Ticket </translation>
    </message>
    <message>
        <source>Apuestas con estrellas fuera del intervalo 1-%1 (Apuesta </source>
        <translation>Tickets with stars not in 1-%1 (Ticket </translation>
    </message>
    <message>
        <source>Apuestas con números fuera del intervalo 1-50 (Apuesta </source>
        <translation>Tickets with numbers not in 1-50 (Ticket </translation>
    </message>
    <message>
        <source>Apuestas con números no en orden ascendente (Apuesta </source>
        <translation>Tickets with numbers not in ascendent order (Ticket </translation>
    </message>
    <message>
        <source>no se puede leer el fichero </source>
        <translation>cannot read the file </translation>
    </message>
    <message>
        <source>valor no numérico '%1' en la apuesta %2</source>
        <translation>not a number '%1' in ticket %2</translation>
    </message>
</context>
<context>
    <name>InformeEliminadas</name>
    <message>
        <source>1.BAJOS Y ALTOS: </source>
        <translation>1.LOW AND HIGH NUMBERS: </translation>
    </message>
    <message>
        <source>10.POSICIONES: </source>
        <translation>10.POSITIONS: </translation>
    </message>
    <message>
        <source>2.DECENAS: </source>
        <translation>2.TENS: </translation>
    </message>
    <message>
        <source>3.DISTANCIAS: </source>
        <translation>3.DISTANCES: </translation>
    </message>
    <message>
        <source>4.GRUPOS DE NUMEROS: </source>
        <translation>4.GROUPS OF NUMBERS: </translation>
    </message>
    <message>
        <source>5.PARES E IMPARES: </source>
        <translation>5.ODD AND EVEN NUMBERS: </translation>
    </message>
    <message>
        <source>6.SEGUIDOS: </source>
        <translation>6.FOLLOWED NUMBERS: </translation>
    </message>
    <message>
        <source>7.SUMAS: </source>
        <translation>7.SUMS: </translation>
    </message>
    <message>
        <source>8.TERMINACIONES: </source>
        <translation>8.COMPLETIONS: </translation>
    </message>
    <message>
        <source>9.GRUPOS RELACIONADOS: </source>
        <translation>9.RELATED GROUPS: </translation>
    </message>
    <message>
        <source>Eliminadas por cada Filtro Activo:</source>
        <translation>Eliminated:</translation>
    </message>
    <message>
        <source>TOTAL Apuestas Condicionadas: </source>
        <translation>TOTAL Filtered Tickets: </translation>
    </message>
    <message>
        <source>TOTAL Apuestas Eliminadas: </source>
        <translation>TOTAL Eliminated Tickets: </translation>
    </message>
    <message>
        <source>TOTAL Apuestas Iniciales: </source>
        <translation>TOTAL Tickets: </translation>
    </message>
    <message>
        <source>TOTAL Apuestas en Reducción: </source>
        <translation>TOTAL Covered Tickets: </translation>
    </message>
</context>
<context>
    <name>InformeImpreso</name>
    <message>
        <source>página %1 de %2</source>
        <translation>page %1 of %2</translation>
    </message>
</context>
<context>
    <name>InformeResumen</name>
    <message>
        <source>Base desde Fichero : </source>
        <translation>Base from File : </translation>
    </message>
    <message>
        <source>COMBINACION</source>
        <translation>COMBINATION</translation>
    </message>
    <message>
        <source>ESTRELLAS:</source>
        <translation>STARS:</translation>
    </message>
    <message>
        <source>FILTROS</source>
        <translation>FILTERS</translation>
    </message>
    <message>
        <source>Importe            : </source>
        <translation>Prize              : </translation>
    </message>
    <message>
        <source>NUMEROS:</source>
        <translation>NUMBERS:</translation>
    </message>
    <message>
        <source>Nombre combinación : </source>
        <translation>Name               : </translation>
    </message>
    <message>
        <source>Nº de Apuestas     : </source>
        <translation>Tickets            : </translation>
    </message>
    <message>
        <source>Programa           : ZORVAN </source>
        <translation>Program            : ZORVAN </translation>
    </message>
    <message>
        <source>RESUMEN</source>
        <translation>SUMMARY</translation>
    </message>
</context>
<context>
    <name>InformesDetallados</name>
    <message>
        <source>Apuestas ..... : </source>
        <translation>Tickets ...... : </translation>
    </message>
    <message>
        <source>Combinación ganadora: </source>
        <translation>Winning combination : </translation>
    </message>
    <message>
        <source>Condicionadas  : </source>
        <translation>Conditioned .. : </translation>
    </message>
    <message>
        <source>Estrellas .... : </source>
        <translation>Stars ........ : </translation>
    </message>
    <message>
        <source>Fecha ........ : </source>
        <translation>Date ......... : </translation>
    </message>
    <message>
        <source>Fecha ............. : </source>
        <translation>Date .............. : </translation>
    </message>
    <message>
        <source>INFORME DE APUESTAS</source>
        <translation>BETS REPORT</translation>
    </message>
    <message>
        <source>INFORME DEL ESCRUTINIO</source>
        <translation>CHECK REPORT</translation>
    </message>
    <message>
        <source>Iniciales .... : </source>
        <translation>Initial ...... : </translation>
    </message>
    <message>
        <source>Números ...... : </source>
        <translation>Numbers ...... : </translation>
    </message>
    <message>
        <source>Precio ....... : </source>
        <translation>Price ........ : </translation>
    </message>
    <message>
        <source>Reducidas .... : </source>
        <translation>Reduced ...... : </translation>
    </message>
    <message>
        <source>cat. </source>
        <translation>cat. </translation>
    </message>
</context>
<context>
    <name>LecturaBase</name>
    <message>
        <source>COMBINACION GANADORA</source>
        <translation>WINNING NUMBERS</translation>
    </message>
    <message>
        <source>ESTRELLAS MAYORES DE %1</source>
        <translation>STARS &gt; %1</translation>
    </message>
    <message>
        <source>FICHERO</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>NUMEROS</source>
        <translation>NUMBERS</translation>
    </message>
    <message>
        <source>REDUCCION</source>
        <translation>COVER</translation>
    </message>
    <message>
        <source>más de 7 valores</source>
        <translation>more than 7 values</translation>
    </message>
</context>
<context>
    <name>LecturaFiltros</name>
    <message>
        <source>más de 4 subgrupos en el grupo %1</source>
        <translation>more than 4 subgroups in group %1</translation>
    </message>
</context>
<context>
    <name>LecturaPlantilla</name>
    <message>
        <source>Modelo de boleto «%1»: %2</source>
        <translation>Slip model '%1': %2</translation>
    </message>
    <message>
        <source>campo desconocido «%1»</source>
        <translation>unknown field '%1'</translation>
    </message>
    <message>
        <source>campo repetido «%1»</source>
        <translation>field '%1' written twice</translation>
    </message>
    <message>
        <source>el documento debe ser un objeto</source>
        <translation>the document must be an object</translation>
    </message>
    <message>
        <source>falta el campo «%1»</source>
        <translation>field '%1' is missing</translation>
    </message>
    <message>
        <source>no es JSON válido (%1 en el byte %2)</source>
        <translation>not valid JSON (%1 at byte %2)</translation>
    </message>
    <message>
        <source>no se puede leer (</source>
        <translation>cannot be read (</translation>
    </message>
    <message>
        <source>ocupa más de 64 KiB</source>
        <translation>is larger than 64 KiB</translation>
    </message>
    <message>
        <source>«%1» debe ser un color #RRGGBB</source>
        <translation>'%1' must be a colour #RRGGBB</translation>
    </message>
    <message>
        <source>«%1» debe ser un número entero de %2 a %3</source>
        <translation>'%1' must be a whole number from %2 to %3</translation>
    </message>
    <message>
        <source>«%1» debe ser un objeto</source>
        <translation>'%1' must be an object</translation>
    </message>
    <message>
        <source>«%1» debe ser un texto de 1 a %2 caracteres, sin caracteres de control</source>
        <translation>'%1' must be a text of 1 to %2 characters, without control characters</translation>
    </message>
    <message>
        <source>«%1» debe ser una lista de %2 a %3 elementos</source>
        <translation>'%1' must be a list of %2 to %3 items</translation>
    </message>
    <message>
        <source>«%1» debe tener «down» o «across», solo uno</source>
        <translation>'%1' must have either 'down' or 'across'</translation>
    </message>
    <message>
        <source>«%1» se sale del boleto</source>
        <translation>'%1' lies outside the slip</translation>
    </message>
    <message>
        <source>«format» debe ser "%1"</source>
        <translation>'format' must be "%1"</translation>
    </message>
</context>
<context>
    <name>LineasFichero</name>
    <message>
        <source>el fichero ha cambiado mientras se leía</source>
        <translation>the file changed while it was read</translation>
    </message>
    <message>
        <source>error al leer el fichero</source>
        <translation>error reading the file</translation>
    </message>
    <message>
        <source>línea demasiado larga</source>
        <translation>line too long</translation>
    </message>
</context>
<context>
    <name>LogicaForm1</name>
    <message>
        <source>El juego de %1 estrellas se usará al abrir de nuevo el programa.</source>
        <translation>The %1-star game is played from the program's next start.</translation>
    </message>
</context>
<context>
    <name>LogicaImprimir</name>
    <message>
        <source> Apuestas</source>
        <translation> Tickets</translation>
    </message>
</context>
<context>
    <name>Mensajes</name>
    <message>
        <source> : Debe rellenar al menos un acierto</source>
        <translation> : Minimum one success</translation>
    </message>
    <message>
        <source> : No ha marcado ningún número y hay aciertos seleccionados</source>
        <translation> : Mark some number</translation>
    </message>
    <message>
        <source> APUESTAS</source>
        <translation> TICKETS</translation>
    </message>
    <message>
        <source> apuestas)</source>
        <translation> tickets)</translation>
    </message>
    <message>
        <source>AVISO : La Base fue importada desde el fichero en ASCII:</source>
        <translation>WARNING : Base file imported from ASCII file:</translation>
    </message>
    <message>
        <source>AVISO: DEBE SELECCIONAR MINIMO 2 ESTRELLAS</source>
        <translation>WARNING: MINIMUM 2 STARS</translation>
    </message>
    <message>
        <source>AVISO: DEBE SELECCIONAR MINIMO 5 NUMEROS</source>
        <translation>WARNING: MINIMUM 5 NUMBERS</translation>
    </message>
    <message>
        <source>AVISO: ES OBLIGATORIO SELECCIONAR SOLO 2 ESTRELLAS</source>
        <translation>WARNING: MINIMUM 2 STARS</translation>
    </message>
    <message>
        <source>AVISO: HAY QUE SELECCIONAR 5 NUMEROS Y 2 ESTRELLAS PARA ESCRUTAR</source>
        <translation>WARNING: SELECT 5 NUMBERS AND 2 STARS TO CHECK</translation>
    </message>
    <message>
        <source>AVISO: Se han detectado valores distintos de (01,02,...,50) al importar algunas apuestas, </source>
        <translation>WARNING: There are values out of range (01,02,...,50), </translation>
    </message>
    <message>
        <source>AVISO: Se han importado 0 apuestas.</source>
        <translation>WARNING: 0 tickets imports.</translation>
    </message>
    <message>
        <source>AVISO: tiene que marcar 2 estrellas</source>
        <translation>WARNING: mark 2 stars</translation>
    </message>
    <message>
        <source>AVISO: tiene que marcar 5 números</source>
        <translation>WARNING: mark 5 numbers</translation>
    </message>
    <message>
        <source>Analizando ...</source>
        <translation>Generating ...</translation>
    </message>
    <message>
        <source>Debe importarlo de nuevo con la opción 'Desde fichero' si quiere que su Combinación parta de dicho fichero.</source>
        <translation>Use option 'From file' to import the ASCII file again.</translation>
    </message>
    <message>
        <source>EL FICHERO YA EXISTE, ¿ DESEA SOBREESCRIBIRLO ?</source>
        <translation>THE FILE ALREADY EXISTS, DO YOU WISH OVERWRITE IT ?</translation>
    </message>
    <message>
        <source>ERROR AL ABRIR EL FICHERO</source>
        <translation>ERROR OPENING FILE</translation>
    </message>
    <message>
        <source>ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS</source>
        <translation>ERROR WHEN GENERATING THE FILE ON NOTEPAD</translation>
    </message>
    <message>
        <source>ERROR AL GUARDAR EL FICHERO</source>
        <translation>ERROR SAVING FILE</translation>
    </message>
    <message>
        <source>ERROR AL GUARDAR EL FICHERO CON LA REDUCCION</source>
        <translation>ERROR WHEN SAVING THE FILE</translation>
    </message>
    <message>
        <source>ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO</source>
        <translation>ERROR OPENING FILE</translation>
    </message>
    <message>
        <source>ERROR en GRUPO</source>
        <translation>ERROR GROUP</translation>
    </message>
    <message>
        <source>ERROR: Algún número DESTINO(en rojo) no tiene asignado número ORIGEN (Rellene los Combos)</source>
        <translation>ERROR: There are destination numbers(red) without target numbers (Fill cbos)</translation>
    </message>
    <message>
        <source>ERROR: Cantidad de estrellas seleccionadas del sistema DESTINO(en rojo) distinto del sistema ORIGEN</source>
        <translation>ERROR: destination stars(red) &lt;&gt; source stars(yellow)</translation>
    </message>
    <message>
        <source>ERROR: Cantidad de números seleccionados del sistema DESTINO(en rojo) distinto del sistema ORIGEN</source>
        <translation>ERROR: destination numbers(red) &lt;&gt; source numbers(yellow) </translation>
    </message>
    <message>
        <source>ERROR: DEBE COMPLETAR LOS CAMPOS INTERVALO DE BOLETOS</source>
        <translation>ERROR: any field is empty</translation>
    </message>
    <message>
        <source>ERROR: EL INTERVALO DE BOLETOS DEBE ESTAR ENTRE 1 y </source>
        <translation>ERROR: ticket interval must be between 1 and </translation>
    </message>
    <message>
        <source>ERROR: EL NUMERO DE BOLETO DEBE ESTAR ENTRE 1 y </source>
        <translation>ERROR: Number ticket must be between 1 and </translation>
    </message>
    <message>
        <source>ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MAYOR QUE 0</source>
        <translation>ERROR: TICKETS TO GENERATE MUST BE &gt; 0</translation>
    </message>
    <message>
        <source>ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MENOR O IGUAL QUE EL Nº DE APUESTAS DEL SISTEMA TOTAL (tiene </source>
        <translation>ERROR: TICKETS TO GENERATE MUST BE &lt;= TICKETS TOTAL SYSTEM (has </translation>
    </message>
    <message>
        <source>ERROR: Esa estrella del sistema ORIGEN ya esta seleccionada</source>
        <translation>ERROR: This star is already selected</translation>
    </message>
    <message>
        <source>ERROR: Ese número del sistema ORIGEN ya esta seleccionado</source>
        <translation>ERROR: This number is already selected</translation>
    </message>
    <message>
        <source>ERROR: FICHERO DE AYUDA(ayudaZORVANDIA.pdf) NO ENCONTRADO O ERRONEO</source>
        <translation>ERROR OPENING HELP FILE(ayudaZORVANDIA.pdf)</translation>
    </message>
    <message>
        <source>ERROR: HAY MAS DE 2 ESTRELLAS SELECCIONADAS</source>
        <translation>ERROR: mark 2 stars</translation>
    </message>
    <message>
        <source>ERROR: Hay 0 apuestas importadas</source>
        <translation>ERROR: 0 tickets imports</translation>
    </message>
    <message>
        <source>ERROR: La distancia máxima debe ser mayor que la mínima</source>
        <translation>ERROR: minimum distance &gt; maximum distance</translation>
    </message>
    <message>
        <source>ERROR: La suma máxima debe ser menor que 240</source>
        <translation>ERROR: Maximum Sum &gt; 240</translation>
    </message>
    <message>
        <source>ERROR: La suma mínima debe ser mayor que 15</source>
        <translation>ERROR: Minimum Sum &lt; 15</translation>
    </message>
    <message>
        <source>ERROR: La suma mínima no puede ser mayor que la suma máxima</source>
        <translation>ERROR: Minimum Sum &gt; Maximum Sum</translation>
    </message>
    <message>
        <source>ERROR: NO ESTA CARGADO EL SISTEMA 1</source>
        <translation>ERROR: SYSTEM 1 IS EMPTY</translation>
    </message>
    <message>
        <source>ERROR: NO ESTA CARGADO EL SISTEMA 2</source>
        <translation>ERROR: SYSTEM 2 IS EMPTY</translation>
    </message>
    <message>
        <source>ERROR: NO HAY NINGUN SISTEMA GENERADO PARA GUARDARLO</source>
        <translation>ERROR: FINAL SYSTEM IS EMPTY</translation>
    </message>
    <message>
        <source>ERROR: NO HAY SIGUIENTE BOLETO</source>
        <translation>ERROR: There are no tickets</translation>
    </message>
    <message>
        <source>ERROR: NO SE HA ENCONTRADO LA IMAGEN EN LA RUTA ESPECIFICADA</source>
        <translation>ERROR: IMAGE NOT FOUND</translation>
    </message>
    <message>
        <source>ERROR: NO SE HAN CALCULADO LAS GARANTIAS NI LOS PORCENTAJES</source>
        <translation>ERROR: Data not available</translation>
    </message>
    <message>
        <source>ERROR: NO SE PUEDE GUARDAR, EL SISTEMA RESULTANTE TIENE 0 APUESTAS</source>
        <translation>ERROR: FINAL SYSTEM HAS 0 TICKETS</translation>
    </message>
    <message>
        <source>ERROR: No hay apuestas generadas</source>
        <translation>ERROR: There are no tickets</translation>
    </message>
    <message>
        <source>ERROR: No se permiten valores nulos</source>
        <translation>ERROR: Invalid value</translation>
    </message>
    <message>
        <source>ERROR: SE HA PRODUCIDO UN ERROR AL IMPRIMIR</source>
        <translation>ERROR: PRINTER ERROR</translation>
    </message>
    <message>
        <source>ERROR: Se han generado 0 apuestas después de condicionar, cambie las condiciones</source>
        <translation>ERROR: 0 tickets after filtering, please, change the filters</translation>
    </message>
    <message>
        <source>ERROR: Si activa Distancias Ordenadas, la diferencia de las distancias debe estar en orden ascendente</source>
        <translation>ERROR: If ordered distances activated then de dif. of distances must be in ascending order</translation>
    </message>
    <message>
        <source>ERROR: Si activa un intervalo, es obligatorio poner valores &gt; 0 en todos los demás intervalos de distancias</source>
        <translation>ERROR: all values have to be &gt; 0</translation>
    </message>
    <message>
        <source>ERROR: TIENE QUE SELECCIONAR 0 ESTRELLAS</source>
        <translation>ERROR: mark 0 stars</translation>
    </message>
    <message>
        <source>ERROR: TIENE QUE SELECCIONAR MINIMO 2 ESTRELLAS</source>
        <translation>ERROR: mark minimum 2 stars</translation>
    </message>
    <message>
        <source>ERROR: algún valor de distancia máxima esta en blanco</source>
        <translation>ERROR: some field of maximum distance is empty</translation>
    </message>
    <message>
        <source>ERROR: algún valor de distancia mínima esta en blanco</source>
        <translation>ERROR: some field of minimum distance is empty</translation>
    </message>
    <message>
        <source>ERROR: el valor de la suma de terminaciones máxima esta en blanco</source>
        <translation>ERROR: maximum value of sums of completions is empty</translation>
    </message>
    <message>
        <source>ERROR: el valor de la suma de terminaciones mínima esta en blanco</source>
        <translation>ERROR: minimum value of sums of completions is empty</translation>
    </message>
    <message>
        <source>ERROR: la suma de terminaciones máxima debe ser mayor que la mínima</source>
        <translation>ERROR: minimum value of sums of completions &gt; maximum value of sums of completions</translation>
    </message>
    <message>
        <source>ERRORES detectados al abrir la BASE:</source>
        <translation>ERRORS found opening XML File:</translation>
    </message>
    <message>
        <source>El fichero ha de estar en formato: 01020304050607 o 0102030405*0607 o 01,02,03,04,05+06,07 o 01 02 03 04 05 06 07</source>
        <translation>Valid formats file are: 01020304050607 or 0102030405*0607 or 01,02,03,04,05+06,07 or 01 02 03 04 05 06 07</translation>
    </message>
    <message>
        <source>HAY UN FICHERO IMPORTADO Y SE BORRARA, ¿ DESEA CONTINUAR DE TODAS FORMAS ?</source>
        <translation>THERE IS AN IMPORT FILE, DO YOU WANT TO CONTINUE ?</translation>
    </message>
    <message>
        <source>INTRODUZCA UN NOMBRE DE FICHERO</source>
        <translation>PLEASE, FILE NAME</translation>
    </message>
    <message>
        <source>NO EXISTE NINGUN FICHERO CON ESE NOMBRE</source>
        <translation>NO SUCH FILE NAME</translation>
    </message>
    <message>
        <source>NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA CONTINUAR DE TODAS FORMAS ?</source>
        <translation>XML FILE NOT SAVED, CONTINUE ?</translation>
    </message>
    <message>
        <source>NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA INICIALIZARLA DE TODAS FORMAS ?</source>
        <translation>XML FILE NOT SAVED, CONTINUE ?</translation>
    </message>
    <message>
        <source>NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA SALIR DE TODAS FORMAS ?</source>
        <translation>XML FILE NOT SAVED, EXIT PROGRAM ?</translation>
    </message>
    <message>
        <source>No puede haber más condiciones que subgrupos activados</source>
        <translation>Condition marked &gt; subgroups selected</translation>
    </message>
    <message>
        <source>SOLO SE PUEDEN IMPORTAR </source>
        <translation>ONLY CAN BE IMPORTED </translation>
    </message>
    <message>
        <source>Se han generado más de 3.000.000 de apuestas, ¿ desea continuar ?</source>
        <translation>There are too many tickets generated (3.000.000), do you wish to continue ?</translation>
    </message>
    <message>
        <source>Si activa un subgrupo, debe de haber al menos una condición marcada</source>
        <translation>If you select some group then you must mark some condition</translation>
    </message>
    <message>
        <source>dichos caracteres han sido sustituidos por el 01.</source>
        <translation>values are changed by 01.</translation>
    </message>
    <message>
        <source>estrella fuera de 1..%1: </source>
        <translation>star out of 1..%1: </translation>
    </message>
    <message>
        <source>estrella repetida: </source>
        <translation>repeated star: </translation>
    </message>
    <message>
        <source>número fuera de 1..%1: </source>
        <translation>number out of 1..%1: </translation>
    </message>
    <message>
        <source>número repetido: </source>
        <translation>repeated number: </translation>
    </message>
    <message>
        <source>¿ IMPRIMIR TODOS LOS BOLETOS ?</source>
        <translation>DO YOU WISH TO PRINT ALL TICKETS ?</translation>
    </message>
</context>
<context>
    <name>ModelosUsuario</name>
    <message>
        <source>Hay más de %1 modelos de boleto en «%2»; el resto no se lee.</source>
        <translation>There are more than %1 slip models in '%2'; the rest are not read.</translation>
    </message>
    <message>
        <source>el nombre debe ser de 1 a 32 letras, cifras, «-» o «_» y no el de un modelo incorporado (820, 830)</source>
        <translation>the name must be 1 to 32 letters, digits, '-' or '_' and not that of a built-in model (820, 830)</translation>
    </message>
    <message>
        <source>no hay ningún modelo de boleto llamado %1</source>
        <translation>there is no slip model named %1</translation>
    </message>
</context>
<context>
    <name>ObservadoresCalc</name>
    <message>
        <source>, mejor %1 apuestas</source>
        <translation>, best %1 bets</translation>
    </message>
    <message>
        <source>optimizando: mejor %1, prueba %2 apuestas, %3 sin cubrir, quedan %4 s</source>
        <translation>optimizing: best %1, trying %2 bets, %3 uncovered, %4 s left</translation>
    </message>
    <message>
        <source>reducción: %1 %, ciclo %2</source>
        <translation>reduction: %1 %, cycle %2</translation>
    </message>
</context>
<context>
    <name>Opciones</name>
    <message>
        <source> está fuera de </source>
        <translation> is outside </translation>
    </message>
    <message>
        <source>: falta el valor</source>
        <translation>: missing value</translation>
    </message>
    <message>
        <source>: valor vacío</source>
        <translation>: empty value</translation>
    </message>
    <message>
        <source>escribir las apuestas ahí en vez de en stdout</source>
        <translation>write the bets there instead of stdout</translation>
    </message>
    <message>
        <source>esta ayuda</source>
        <translation>this help</translation>
    </message>
    <message>
        <source>estrellas del juego (por defecto las del programa, si no 11)</source>
        <translation>stars of the game (default the program's, else 11)</translation>
    </message>
    <message>
        <source>hilos de trabajo: 0 todos los núcleos, 1 uno solo</source>
        <translation>worker threads: 0 every core, 1 a single one</translation>
    </message>
    <message>
        <source>idioma de los textos (por defecto el del programa, si no es)</source>
        <translation>language of the texts (default the program's, else es)</translation>
    </message>
    <message>
        <source>necesita un nombre de fichero, no uno vacío</source>
        <translation>needs a file name, not an empty one</translation>
    </message>
    <message>
        <source>opción desconocida: </source>
        <translation>unknown option: </translation>
    </message>
    <message>
        <source>sin línea de progreso</source>
        <translation>no progress line</translation>
    </message>
    <message>
        <source>un objeto JSON en stdout (también los fallos)</source>
        <translation>one JSON object on stdout (failures too)</translation>
    </message>
    <message>
        <source>valor no válido: </source>
        <translation>bad value: </translation>
    </message>
</context>
<context>
    <name>PanelHistorial</name>
    <message>
        <source>Apuestas premiadas por sorteo</source>
        <translation>Winning tickets per draw</translation>
    </message>
    <message>
        <source>Guarda la tabla de sorteos en un fichero CSV</source>
        <translation>Save the table of draws as a CSV file</translation>
    </message>
    <message>
        <source>Guardar &amp;CSV</source>
        <translation>Save &amp;CSV</translation>
    </message>
</context>
<context>
    <name>PlantillaBoleto</name>
    <message>
        <source>La apuesta %1 tiene el número %2 y el modelo de boleto %3 no tiene casilla para él.</source>
        <translation>Bet %1 has number %2 and slip model %3 has no box for it.</translation>
    </message>
    <message>
        <source>La apuesta %1 tiene la estrella %2 y el modelo de boleto %3 no tiene casilla para ella.</source>
        <translation>Bet %1 has star %2 and slip model %3 has no box for it.</translation>
    </message>
</context>
<context>
    <name>Recuentos</name>
    <message>
        <source> Estrellas</source>
        <translation> Stars</translation>
    </message>
    <message>
        <source> Números y </source>
        <translation> Numbers and </translation>
    </message>
</context>
<context>
    <name>RegistroErroresXML</name>
    <message>
        <source>%1 fuera del intervalo %2..%3</source>
        <translation>%1 out of range %2..%3</translation>
    </message>
    <message>
        <source>'%1' no es un número entero</source>
        <translation>'%1' is not a whole number</translation>
    </message>
    <message>
        <source>falta el atributo '%1' en &lt;%2&gt;</source>
        <translation>missing attribute '%1' in &lt;%2&gt;</translation>
    </message>
    <message>
        <source>más de 7 valores en '%1'</source>
        <translation>more than 7 values in '%1'</translation>
    </message>
</context>
<context>
    <name>SeccionesFiltrosInforme</name>
    <message>
        <source>Aciertos en algún Subgrupo: </source>
        <translation>Success in anyone of the Subgroups: </translation>
    </message>
    <message>
        <source>GRUPO </source>
        <translation>GROUP </translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Números en Subgrupo </source>
        <translation>Numbers in Subgroup </translation>
    </message>
    <message>
        <source>Si</source>
        <translation>Yes</translation>
    </message>
</context>
<context>
    <name>SeguimientoProceso</name>
    <message>
        <source>de %1 a %2 apuestas en %3</source>
        <translation>from %1 to %2 bets in %3</translation>
    </message>
</context>
<context>
    <name>SistemasPropios</name>
    <message>
        <source>ERROR: %1 estrellas destino y el sistema origen usa %2</source>
        <translation>ERROR: %1 target stars, but the source system uses %2</translation>
    </message>
    <message>
        <source>ERROR: %1 números destino y el sistema origen usa %2</source>
        <translation>ERROR: %1 target numbers, but the source system uses %2</translation>
    </message>
    <message>
        <source>El sistema origen usa %1 números y hay %2 números destino: %3 no irán en ninguna apuesta. La garantía se mantiene si el sistema es para %2 números. ¿Traducirlo así?</source>
        <translation>The source system uses %1 numbers and there are %2 target numbers: %3 will not be in any ticket. The guarantee holds if the system is made for %2 numbers. Translate it so?</translation>
    </message>
</context>
<context>
    <name>SistemasPropiosBiblioteca</name>
    <message>
        <source>%1 números · garantía %2 · %3 apuestas</source>
        <translation>%1 numbers · guarantee %2 · %3 tickets</translation>
    </message>
</context>
<context>
    <name>SistemasPropiosSesion</name>
    <message>
        <source>Guardar las apuestas finales</source>
        <translation>Save target tickets ASCII mode</translation>
    </message>
</context>
<context>
    <name>Subcomandos</name>
    <message>
        <source> (¿quería decir %1?)</source>
        <translation> (did you mean %1?)</translation>
    </message>
    <message>
        <source>error de escritura</source>
        <translation>write error</translation>
    </message>
    <message>
        <source>orden desconocida: </source>
        <translation>unknown command: </translation>
    </message>
</context>
<context>
    <name>TablaCalc</name>
    <message>
        <source> está fuera de (0, %1]</source>
        <translation> is outside (0, %1]</translation>
    </message>
    <message>
        <source>ahora se escribe %1 %2</source>
        <translation>now written %1 %2</translation>
    </message>
    <message>
        <source>apuntar a K apuestas en vez de un porcentaje</source>
        <translation>aim at K bets instead of a percentage</translation>
    </message>
    <message>
        <source>con --optimize: S cuenta segundos de CPU de cada cadena, no de reloj (el mismo trabajo en una máquina ocupada)</source>
        <translation>with --optimize: S counts each chain's CPU seconds, not the clock's (the same work on a busy machine)</translation>
    </message>
    <message>
        <source>con --optimize: parar tras N movimientos</source>
        <translation>with --optimize: stop after N moves</translation>
    </message>
    <message>
        <source>con ciclos: parar tras C ciclos (1 sin --seconds)</source>
        <translation>with cycles: stop after C cycles (1 without --seconds)</translation>
    </message>
    <message>
        <source>con ciclos: parar tras S segundos</source>
        <translation>with cycles: stop after S seconds</translation>
    </message>
    <message>
        <source>cubrir el P % de las candidatas (por defecto 100)</source>
        <translation>cover P % of the candidates (default 100)</translation>
    </message>
    <message>
        <source>después buscar S segundos un sistema menor (garantías 1..3)</source>
        <translation>then search S seconds for a smaller system (guarantees 1..3)</translation>
    </message>
    <message>
        <source>escribir las apuestas finales, una por línea</source>
        <translation>write the final bets, one a line</translation>
    </message>
    <message>
        <source>estrellas marcadas (1..%1)</source>
        <translation>marked stars (1..%1)</translation>
    </message>
    <message>
        <source>estrellas: 0 "2 (n)", 1 "1 (n-1)", 2 "Al azar", 3 "Secuencial"</source>
        <translation>stars: 0 "2 (n)", 1 "1 (n-1)", 2 "Random", 3 "Secuential"</translation>
    </message>
    <message>
        <source>garantía: 0 "5 (n)", 1 "4 (n-1)", 2 "3 (n-2)", 3 "2 (n-3)"</source>
        <translation>guarantee: 0 "5 (n)", 1 "4 (n-1)", 2 "3 (n-2)", 3 "2 (n-3)"</translation>
    </message>
    <message>
        <source>números marcados, p. ej. 1-10,15,20 (1..50)</source>
        <translation>marked numbers, e.g. 1-10,15,20 (1..50)</translation>
    </message>
    <message>
        <source>repetir la búsqueda con nuevos órdenes (por defecto)</source>
        <translation>repeat the search with new orders (default)</translation>
    </message>
    <message>
        <source>semilla de la optimización (por defecto 1234)</source>
        <translation>seed of the optimization (default 1234)</translation>
    </message>
    <message>
        <source>una sola pasada</source>
        <translation>one pass only</translation>
    </message>
    <message>
        <source>ya no se acepta: use --target-bets K</source>
        <translation>no longer taken: use --target-bets K</translation>
    </message>
    <message>
        <source>órdenes de los ciclos según el reloj</source>
        <translation>orders of the cycles from the clock</translation>
    </message>
</context>
<context>
    <name>TablaTextosForm1</name>
    <message>
        <source>    Calcular</source>
        <translation>    Generate</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Desarrollos</source>
        <translation>&amp;Developments</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Utilidades</source>
        <translation>&amp;Utilities</translation>
    </message>
    <message>
        <source>1.Bajos y Altos</source>
        <translation>1.Low &amp;&amp; High numbers</translation>
    </message>
    <message>
        <source>10.Posiciones</source>
        <translation>10.Positions</translation>
    </message>
    <message>
        <source>2.Decenas</source>
        <translation>2.Tens</translation>
    </message>
    <message>
        <source>3.Distancias</source>
        <translation>3.Distances</translation>
    </message>
    <message>
        <source>4.Grupos de números</source>
        <translation>4.Groups of numbers</translation>
    </message>
    <message>
        <source>5.Pares e Impares</source>
        <translation>5.Odd &amp;&amp; Even numbers</translation>
    </message>
    <message>
        <source>6.Seguidos</source>
        <translation>6.Followed numbers</translation>
    </message>
    <message>
        <source>7.Sumas</source>
        <translation>7.Sums</translation>
    </message>
    <message>
        <source>8.Terminaciones</source>
        <translation>8.Completions</translation>
    </message>
    <message>
        <source>9.Grupos Relacionados</source>
        <translation>9.Related Groups</translation>
    </message>
    <message>
        <source>A&amp;yuda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Abrir Base en XML</source>
        <translation>Open XML File</translation>
    </message>
    <message>
        <source>Abrir una BASE y filtros en XML</source>
        <translation>Open XML file and filters</translation>
    </message>
    <message>
        <source>Abrir una combinación en ASCII</source>
        <translation>Open ASCII file</translation>
    </message>
    <message>
        <source>Acerca de ...</source>
        <translation>About ...</translation>
    </message>
    <message>
        <source>Activa y desactiva el modo Aleatorio</source>
        <translation>Random on/off</translation>
    </message>
    <message>
        <source>Activa y desactiva los ciclos en la reducción</source>
        <translation>Cycles on/off</translation>
    </message>
    <message>
        <source>Aleatorio</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>Algebra de Combinaciones</source>
        <translation>Algebra</translation>
    </message>
    <message>
        <source>Análisis</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Apu. Iniciales :</source>
        <translation>Tickets .......:</translation>
    </message>
    <message>
        <source>Apu. reducidas :</source>
        <translation>Covered tickets ...:</translation>
    </message>
    <message>
        <source>Apu.condicionadas :</source>
        <translation>Filter tickets .........:</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Azar</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>Buscar un sistema menor con la misma garantía</source>
        <translation>Search for a smaller system with the same guarantee</translation>
    </message>
    <message>
        <source>Calcular</source>
        <comment>Generate</comment>
        <translation>Generate</translation>
    </message>
    <message>
        <source>Calcular</source>
        <comment>Generate Combination</comment>
        <translation>Generate Combination</translation>
    </message>
    <message>
        <source>Calcular Combinación</source>
        <translation>Generate Combination</translation>
    </message>
    <message>
        <source>Ciclos</source>
        <translation>Cycles</translation>
    </message>
    <message>
        <source>Comprobar Versión</source>
        <translation>Check Version</translation>
    </message>
    <message>
        <source>Desactiva todos los filtros sin borrarlos</source>
        <translation>Off all filters</translation>
    </message>
    <message>
        <source>Desde cero ...</source>
        <translation>From zero .....</translation>
    </message>
    <message>
        <source>Desde fichero</source>
        <translation>From file .......</translation>
    </message>
    <message>
        <source>Escrutador</source>
        <translation>Checker</translation>
    </message>
    <message>
        <source>Estrellas :</source>
        <translation>Stars :</translation>
    </message>
    <message>
        <source>Fichero :</source>
        <translation>File :</translation>
    </message>
    <message>
        <source>Filtros</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>Garantías</source>
        <translation>Guarantees</translation>
    </message>
    <message>
        <source>Garantías y Premios</source>
        <translation>Guarantees and Percentages</translation>
    </message>
    <message>
        <source>Genera X apuestas al azar</source>
        <translation>Generate X random tickets</translation>
    </message>
    <message>
        <source>Genera X estrellas al azar</source>
        <translation>Generate X random stars</translation>
    </message>
    <message>
        <source>Genera X números al azar</source>
        <translation>Generate X random numbers</translation>
    </message>
    <message>
        <source>Generador de Apuestas</source>
        <translation>Generate X randoms tickets</translation>
    </message>
    <message>
        <source>Guardando por favor espere ...</source>
        <translation>Saving please wait ...</translation>
    </message>
    <message>
        <source>Guardar Base en XML</source>
        <translation>Save XML File</translation>
    </message>
    <message>
        <source>Guardar las apuestas en Modo ASCII</source>
        <translation>Save tickets ASCII mode</translation>
    </message>
    <message>
        <source>Guardar modo ASCII</source>
        <translation>Save ASCII mode</translation>
    </message>
    <message>
        <source>Guardar una BASE y filtros en XML</source>
        <translation>Save XML file and filters</translation>
    </message>
    <message>
        <source>Imprimir Boletos</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Imprimir Combinación</source>
        <translation>Print Combination</translation>
    </message>
    <message>
        <source>Imprimir informe de apuestas detallado</source>
        <translation>Print summary of tickets</translation>
    </message>
    <message>
        <source>Inicializa a 100 el %</source>
        <translation>Ini to 100</translation>
    </message>
    <message>
        <source>Inicializa toda la combinación (filtros, números y estrellas)</source>
        <translation>Ini all (filters, numbers and stars)</translation>
    </message>
    <message>
        <source>Inicializa todas las estrellas</source>
        <translation>Ini all stars</translation>
    </message>
    <message>
        <source>Inicializa todos los números</source>
        <translation>Ini all numbers</translation>
    </message>
    <message>
        <source>Juego de 12 estrellas</source>
        <translation>12-star game</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Help file</translation>
    </message>
    <message>
        <source>Marca/Desmarca esta columna</source>
        <translation>Unmark/Mark this column</translation>
    </message>
    <message>
        <source>Marca/Desmarca esta fila</source>
        <translation>Unmark/Mark this row</translation>
    </message>
    <message>
        <source>Muestra en el Bloc de Notas un resumen de la combinación BASE y sus filtros activos</source>
        <translation>View summary of numbers, stars and filters on notepad</translation>
    </message>
    <message>
        <source>Nueva Base en XML</source>
        <translation>New XML File</translation>
    </message>
    <message>
        <source>NºApues.</source>
        <translation>Tickets ...</translation>
    </message>
    <message>
        <source>Número de apuestas eliminadas por el filtro</source>
        <translation>Filter tickets</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>Opciones de reducción</source>
        <translation>Covering options</translation>
    </message>
    <message>
        <source>Optimizar</source>
        <translation>Optimize</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Selecciona todas las estrellas</source>
        <translation>Select all stars</translation>
    </message>
    <message>
        <source>Selecciona todos los números</source>
        <translation>Select all numbers</translation>
    </message>
    <message>
        <source>Sistemas Propios</source>
        <translation>Systems</translation>
    </message>
    <message>
        <source>Tipo :</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Ver Informe de Apuestas Eliminadas</source>
        <translation>View Summary Eliminated Tickets</translation>
    </message>
    <message>
        <source>Ver Resumen de Filtros</source>
        <translation>View Summary of Numbers, Stars and Filters</translation>
    </message>
    <message>
        <source>Ver informe de apuestas eliminadas en el Bloc de Notas</source>
        <translation>View summary of eliminated tickets on notepad</translation>
    </message>
    <message>
        <source>Ver las apuestas en el Bloc de Notas</source>
        <translation>View tickets on notepad</translation>
    </message>
    <message>
        <source>Web: </source>
        <translation>Web: </translation>
    </message>
</context>
<context>
    <name>TextosAccesibles</name>
    <message>
        <source>, marcada</source>
        <translation>, marked</translation>
    </message>
    <message>
        <source>, marcado</source>
        <translation>, marked</translation>
    </message>
    <message>
        <source>, sin marcar</source>
        <comment>number</comment>
        <translation>, not marked</translation>
    </message>
    <message>
        <source>, sin marcar</source>
        <comment>star</comment>
        <translation>, not marked</translation>
    </message>
    <message>
        <source>Botón de imagen; Espacio o Intro lo pulsa</source>
        <translation>Image button; Space or Enter presses it</translation>
    </message>
    <message>
        <source>Estrella </source>
        <translation>Star </translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Stars</translation>
    </message>
    <message>
        <source>Las flechas mueven; Espacio o Intro marca o desmarca</source>
        <translation>The arrows move; Space or Enter marks or unmarks</translation>
    </message>
    <message>
        <source>Número </source>
        <translation>Number </translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Numbers</translation>
    </message>
</context>
<context>
    <name>TextosForm1</name>
    <message>
        <source>Copiar apuestas</source>
        <translation>Copy tickets</translation>
    </message>
</context>
<context>
    <name>TextosImprimir</name>
    <message>
        <source>&amp;Cerrar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>1. Margen Izquierdo :</source>
        <translation>1. Margin Left ......... :</translation>
    </message>
    <message>
        <source>2. Margen Superior  :</source>
        <translation>2. Margin Top ......... :</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>APUESTAS por BOLETO :</source>
        <translation>SELECT TICKETS/X ........ :</translation>
    </message>
    <message>
        <source>BASE ..... :</source>
        <translation>BASE ..... :</translation>
    </message>
    <message>
        <source>BOLETOS :</source>
        <translation>TICKETS/5:</translation>
    </message>
    <message>
        <source>Boleto anterior</source>
        <translation>Previous ticket</translation>
    </message>
    <message>
        <source>Boleto siguiente</source>
        <translation>Next ticket</translation>
    </message>
    <message>
        <source>Ca&amp;libración</source>
        <translation>Ca&amp;libration</translation>
    </message>
    <message>
        <source>Gráfico de Ayuda Reverso de los boletos</source>
        <translation>Graphics Help reverse of the tickets</translation>
    </message>
    <message>
        <source>IMPRESORA :</source>
        <translation>PRINTER :</translation>
    </message>
    <message>
        <source>IMPRIMIR TODOS LOS BOLETOS</source>
        <translation>PRINT ALL TICKETS</translation>
    </message>
    <message>
        <source>IMPRIMIR UN INTERVALO DE BOLETOS</source>
        <translation>PRINT SOME TICKETS</translation>
    </message>
    <message>
        <source>IMPRIMIR UN SOLO BOLETO</source>
        <translation>PRINT ONE TICKET</translation>
    </message>
    <message>
        <source>INTERVALO :</source>
        <translation>INTERVAL  :</translation>
    </message>
    <message>
        <source>Imp. &amp;Sigu.</source>
        <translation>Print &amp;Next</translation>
    </message>
    <message>
        <source>Imprime el contorno de todas las casillas del modelo para ajustar los márgenes</source>
        <translation>Prints the outline of every box of the model, to adjust the margins</translation>
    </message>
    <message>
        <source>Imprime el siguiente boleto</source>
        <translation>Print the next tickets</translation>
    </message>
    <message>
        <source>Imprime un resumen con la información general de la combinación</source>
        <translation>Print summary with general information</translation>
    </message>
    <message>
        <source>Imprimir Cabecera y Nº Boleto ......... :</source>
        <translation>Print header and tickets number :</translation>
    </message>
    <message>
        <source>Imprimir Códigos de Barras .............. :</source>
        <translation>Print bar codes :</translation>
    </message>
    <message>
        <source>Imprimir Estrellas .............................. :</source>
        <translation>Print Stars :</translation>
    </message>
    <message>
        <source>Nº DE BOLETO A IMPRIMIR :</source>
        <translation>TICKET/5 NUMBER TO PRINT:</translation>
    </message>
    <message>
        <source>ORIENTACION :</source>
        <translation>ORIENTATION :</translation>
    </message>
    <message>
        <source>PANEL DE IMPRESION</source>
        <translation>PANEL PRINT</translation>
    </message>
    <message>
        <source>PRECIO .. :</source>
        <translation>PRICE ..... :</translation>
    </message>
    <message>
        <source>Permite valores negativos</source>
        <translation>Allows negative values</translation>
    </message>
    <message>
        <source>TIPO BOLETO :</source>
        <translation>TICKET TYPE :</translation>
    </message>
    <message>
        <source>TIPO DE PAPEL :</source>
        <translation>PAPER TYPE :</translation>
    </message>
    <message>
        <source>VISTA PREVIA</source>
        <translation>PREVIEW</translation>
    </message>
</context>
<context>
    <name>TrabajoImpresion</name>
    <message>
        <source>Apuestas por Boleto: </source>
        <translation>Tickets/X ........ : </translation>
    </message>
    <message>
        <source>Calibración: </source>
        <translation>Calibration: </translation>
    </message>
    <message>
        <source>Combinación ...... : </source>
        <translation>Numbers .......... : </translation>
    </message>
    <message>
        <source>Las reglas miden 10 cm desde el origen de la impresora: lo que falte o sobre hasta el borde del papel es su desplazamiento.</source>
        <translation>The rulers measure 10 cm from the printer's origin: their distance to the paper's edge is the printer's offset.</translation>
    </message>
    <message>
        <source>Margen izquierdo: </source>
        <translation>Left margin: </translation>
    </message>
    <message>
        <source>Margen superior: </source>
        <translation>Top margin: </translation>
    </message>
    <message>
        <source>Nombre combinación : </source>
        <translation>File Name ........ : </translation>
    </message>
    <message>
        <source>Nº de Apuestas ... : </source>
        <translation>Tickets .......... : </translation>
    </message>
    <message>
        <source>Nº de Boletos .... : </source>
        <translation>Tickets/5 ........ : </translation>
    </message>
    <message>
        <source>Precio ........... : </source>
        <translation>Prize ............ : </translation>
    </message>
    <message>
        <source>Programa : </source>
        <translation>Program  : </translation>
    </message>
    <message>
        <source>RESUMEN</source>
        <translation>SUMMARY</translation>
    </message>
    <message>
        <source>Tipo de Boleto ... : </source>
        <translation>Ticket Type ...... : </translation>
    </message>
</context>
<context>
    <name>ValidacionDistancias</name>
    <message>
        <source>(números 1 y 2)</source>
        <translation>(numbers 1 and 2)</translation>
    </message>
    <message>
        <source>(números 2 y 3)</source>
        <translation>(numbers 2 and 3)</translation>
    </message>
    <message>
        <source>(números 3 y 4)</source>
        <translation>(numbers 3 and 4)</translation>
    </message>
    <message>
        <source>(números 4 y 5)</source>
        <translation>(numbers 4 and 5)</translation>
    </message>
    <message>
        <source>(números del 1 al 5)</source>
        <translation>(numbers from 1 to 5)</translation>
    </message>
</context>
<context>
    <name>VentanaProceso</name>
    <message>
        <source>Apuestas :</source>
        <translation>Tickets :</translation>
    </message>
    <message>
        <source>Detener el proceso</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Precio :</source>
        <translation>Price :</translation>
    </message>
    <message>
        <source>Tipo :</source>
        <translation>Type :</translation>
    </message>
</context>
<context>
    <name>VistaPreviaBoleto</name>
    <message>
        <source>Boleto %1 (%2 de %3)</source>
        <translation>Ticket %1 (%2 of %3)</translation>
    </message>
    <message>
        <source>Ningún boleto que imprimir</source>
        <translation>No tickets to print</translation>
    </message>
</context>
<context>
    <name>frmAciertos</name>
    <message>
        <source>ACIERTOS</source>
        <translation>SUCCESSES</translation>
    </message>
    <message>
        <source>Inicializa todos los aciertos</source>
        <translation>Ini all</translation>
    </message>
    <message>
        <source>Selecciona todos los aciertos</source>
        <translation>Select all</translation>
    </message>
</context>
<context>
    <name>frmAlgebraControles</name>
    <message>
        <source>&amp;Calcular</source>
        <translation>&amp;Generate</translation>
    </message>
    <message>
        <source>&amp;Guardar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>ALGEBRA DE COMBINACIONES</source>
        <translation>ALGEBRA</translation>
    </message>
    <message>
        <source>Abrir una combinación en ASCII</source>
        <translation>Open ASCII File</translation>
    </message>
    <message>
        <source>Al Azar</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>Apue.:</source>
        <translation>Tick.:</translation>
    </message>
    <message>
        <source>Ascendente</source>
        <translation>Ascending</translation>
    </message>
    <message>
        <source>Calculando ...</source>
        <translation>Processing ...</translation>
    </message>
    <message>
        <source>Copia el sistema resultante al portapapeles</source>
        <translation>Copy the final system to the clipboard</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Descendente</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>Dos Fijas</source>
        <translation>Two Exacts</translation>
    </message>
    <message>
        <source>Estrellas combinación resultante :</source>
        <translation>Final System Stars .................. :</translation>
    </message>
    <message>
        <source>Importar Estrellas</source>
        <translation>Import Stars</translation>
    </message>
    <message>
        <source>Inicializa toda la combinación</source>
        <translation>Ini. All</translation>
    </message>
    <message>
        <source>Intersección Sistemas (apu. comunes)</source>
        <translation>Intersection Systems(common tickets)</translation>
    </message>
    <message>
        <source>Nota: No se tratarán las estrellas de las combinaciones, sólo se tratarán los números.</source>
        <translation>Note: In the calculations only generate the numbers, the stars will be ignored</translation>
    </message>
    <message>
        <source>Ordenar sistema 1:</source>
        <translation>Order System 1 ... :</translation>
    </message>
    <message>
        <source>Restar Sistemas (sistema 1-sistema 2)</source>
        <translation>Subtract Systems(system 1-system 2)</translation>
    </message>
    <message>
        <source>Sin Estrellas</source>
        <translation>Without Stars</translation>
    </message>
    <message>
        <source>Sistema </source>
        <translation>System </translation>
    </message>
    <message>
        <source>Sumar Sistemas (directo)</source>
        <translation>Sum Systems(direct)</translation>
    </message>
    <message>
        <source>Sumar Sistemas (quitando repetidas)</source>
        <translation>Sum Systems(without duplicated tickets)</translation>
    </message>
</context>
<context>
    <name>frmAlgebraPiezas</name>
    <message>
        <source>Guardando por favor espere ...</source>
        <translation>Saving please wait ...</translation>
    </message>
</context>
<context>
    <name>frmAnalisis</name>
    <message>
        <source>&amp;Cerrar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>ANALISIS</source>
        <translation>ANALYSIS</translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Stars</translation>
    </message>
    <message>
        <source>Muestra en el Bloc de Notas el análisis</source>
        <translation>View analysis on Notepad</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>Ordenar de más a menos frecuente</source>
        <translation>Sort from most to least frequent</translation>
    </message>
    <message>
        <source>Pareja</source>
        <translation>Pair</translation>
    </message>
    <message>
        <source>Parejas</source>
        <translation>Pairs</translation>
    </message>
    <message>
        <source>Veces</source>
        <translation>Times</translation>
    </message>
    <message>
        <source>Ver análisis de parejas de estrellas</source>
        <translation>View analysis pairs of stars</translation>
    </message>
</context>
<context>
    <name>frmComprobarVersion</name>
    <message>
        <source>Comprobando ...</source>
        <translation>Checking ...</translation>
    </message>
    <message>
        <source>Comprobar</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Comprobar versión</source>
        <translation>Check version</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Novedades</source>
        <translation>News</translation>
    </message>
    <message>
        <source>Versión Actual</source>
        <translation>Current Version</translation>
    </message>
</context>
<context>
    <name>frmEscrutar</name>
    <message>
        <source>&amp;Al azar</source>
        <translation>&amp;Random</translation>
    </message>
    <message>
        <source>&amp;Escrutar</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>Pr&amp;int</translation>
    </message>
    <message>
        <source>Abrir una combinación en ASCII</source>
        <translation>Open ASCII File</translation>
    </message>
    <message>
        <source>Combinación actual : </source>
        <translation>Actual Combination : </translation>
    </message>
    <message>
        <source>Combinación nueva : </source>
        <translation>New Combination : </translation>
    </message>
    <message>
        <source>Cómo habrían ido estas apuestas en sorteos pasados</source>
        <translation>How these tickets would have done in past draws</translation>
    </message>
    <message>
        <source>ESCRUTADOR</source>
        <translation>CHECKER</translation>
    </message>
    <message>
        <source>Escruta la combinación</source>
        <translation>Check tickets</translation>
    </message>
    <message>
        <source>Escrutando ...</source>
        <translation>Checking ...</translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Stars</translation>
    </message>
    <message>
        <source>Estrellas Ganadoras</source>
        <translation>Lucky Stars</translation>
    </message>
    <message>
        <source>Genera automáticamente una combinación ganadora</source>
        <translation>Generate random winning numbers and lucky stars</translation>
    </message>
    <message>
        <source>Historial</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Imprime la combinación</source>
        <translation>Print tickets</translation>
    </message>
    <message>
        <source>Imprime un informe de apuestas detallado</source>
        <translation>Print summary of tickets</translation>
    </message>
    <message>
        <source>Inicializa todos los números</source>
        <translation>Ini all numbers</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>Números Ganadores</source>
        <translation>Winning Numbers</translation>
    </message>
    <message>
        <source>Premios</source>
        <translation>Prizes</translation>
    </message>
    <message>
        <source>Resumen de Premios</source>
        <translation>Summary of Prizes</translation>
    </message>
</context>
<context>
    <name>frmEscrutarAcciones</name>
    <message>
        <source>Abrir Fichero de Sorteos</source>
        <translation>Open Draw File</translation>
    </message>
    <message>
        <source>Ficheros de Sorteos (*.TXT;*.CSV)|*.TXT;*.CSV|Todos los archivos (*.*)|*.*|</source>
        <translation>Draw Files (*.TXT;*.CSV)|*.TXT;*.CSV|All Files (*.*)|*.*|</translation>
    </message>
</context>
<context>
    <name>frmEscrutarBoletos</name>
    <message>
        <source>Avanzar boleto</source>
        <translation>Next 5 ticket</translation>
    </message>
    <message>
        <source>Boleto : </source>
        <translation>Tickets/5 : </translation>
    </message>
    <message>
        <source>Boleto primero</source>
        <translation>First ticket</translation>
    </message>
    <message>
        <source>Boleto último</source>
        <translation>Last ticket</translation>
    </message>
    <message>
        <source>Ir Nº Boleto :</source>
        <translation>Go Ticket :</translation>
    </message>
    <message>
        <source>Retroceder boleto</source>
        <translation>Previous 5 ticket</translation>
    </message>
</context>
<context>
    <name>frmEscrutarHistorial</name>
    <message>
        <source>HISTORIAL</source>
        <translation>HISTORY</translation>
    </message>
</context>
<context>
    <name>frmFiltroALTOSBAJOS</name>
    <message>
        <source>01 al 24 : </source>
        <translation>01 to 24 : </translation>
    </message>
    <message>
        <source>25 al 50 : </source>
        <translation>25 to 50 : </translation>
    </message>
    <message>
        <source>BAJOS Y ALTOS</source>
        <translation>LOW AND HIGH NUMBERS</translation>
    </message>
</context>
<context>
    <name>frmFiltroDECENAS</name>
    <message>
        <source>DECENAS</source>
        <translation>TENS</translation>
    </message>
    <message>
        <source>del 01 al 09 : </source>
        <translation>from 01 to 09 : </translation>
    </message>
    <message>
        <source>del 10 al 19 : </source>
        <translation>from 10 to 19 : </translation>
    </message>
    <message>
        <source>del 20 al 29 : </source>
        <translation>from 20 to 29 : </translation>
    </message>
    <message>
        <source>del 30 al 39 : </source>
        <translation>from 30 to 39 : </translation>
    </message>
    <message>
        <source>del 40 al 50 : </source>
        <translation>from 40 to 50 : </translation>
    </message>
</context>
<context>
    <name>frmFiltroDISTANCIAS</name>
    <message>
        <source>DISTANCIAS</source>
        <translation>DISTANCES</translation>
    </message>
    <message>
        <source>Distancias Ordenadas :</source>
        <translation>Ordered Distances :</translation>
    </message>
    <message>
        <source>General (números del 1 al 5) :         -</source>
        <translation>General(numbers from 1 to 5) :       - </translation>
    </message>
    <message>
        <source>Números 1 y 2 :         -</source>
        <translation>Numbers 1 and 2 :         - </translation>
    </message>
    <message>
        <source>Números 2 y 3 :         -</source>
        <translation>Numbers 2 and 3 :         - </translation>
    </message>
    <message>
        <source>Números 3 y 4 :         -</source>
        <translation>Numbers 3 and 4 :         - </translation>
    </message>
    <message>
        <source>Números 4 y 5 :         -</source>
        <translation>Numbers 4 and 5 :         - </translation>
    </message>
</context>
<context>
    <name>frmFiltroGRUPOS</name>
    <message>
        <source>GRUPO </source>
        <translation>GROUP </translation>
    </message>
    <message>
        <source>GRUPOS DE NUMEROS</source>
        <translation>GROUPS OF NUMBERS</translation>
    </message>
</context>
<context>
    <name>frmFiltroGRURELACIONADOS</name>
    <message>
        <source>ACIERTOS EN CUALQUIERA DE LOS SUBGRUPOS</source>
        <translation>SUCCESSES IN ANYONE OF THE SUBGROUPS</translation>
    </message>
    <message>
        <source>GRUPO </source>
        <translation>GROUP </translation>
    </message>
    <message>
        <source>GRUPOS RELACIONADOS</source>
        <translation>RELATED GROUPS</translation>
    </message>
    <message>
        <source>SUBGRUPO </source>
        <translation>SUBGROUP </translation>
    </message>
</context>
<context>
    <name>frmFiltroPARESIMPARES</name>
    <message>
        <source>Impares</source>
        <translation>Odd</translation>
    </message>
    <message>
        <source>PARES E IMPARES</source>
        <translation>ODD AND EVEN NUMBERS</translation>
    </message>
    <message>
        <source>Pares</source>
        <translation>Even</translation>
    </message>
</context>
<context>
    <name>frmFiltroPOSICIONES</name>
    <message>
        <source>BOLA </source>
        <translation>BALL </translation>
    </message>
    <message>
        <source>POSICIONES</source>
        <translation>POSITIONS</translation>
    </message>
</context>
<context>
    <name>frmFiltroSEGUIDOS</name>
    <message>
        <source>SEGUIDOS</source>
        <translation>FOLLOWED NUMBERS</translation>
    </message>
</context>
<context>
    <name>frmFiltroSUMAS</name>
    <message>
        <source>SUMAS</source>
        <translation>SUMS</translation>
    </message>
    <message>
        <source>Suma Máxima :</source>
        <translation>Maximum Sum :</translation>
    </message>
    <message>
        <source>Suma Mínima :</source>
        <translation>Minimum Sum :</translation>
    </message>
</context>
<context>
    <name>frmFiltroTERMINACIONES</name>
    <message>
        <source>Máximo valor permitido 45(09,19,29,39,49)</source>
        <translation>Maximum value 45(09,19,29,39,49)</translation>
    </message>
    <message>
        <source>Mínimo valor permitido 0(10,20,30,40,50)</source>
        <translation>Minimum value 0(10,20,30,40,50)</translation>
    </message>
    <message>
        <source>Suma de Terminaciones :          -</source>
        <translation>     Sums of Completions :          -</translation>
    </message>
    <message>
        <source>TERMINACIONES</source>
        <translation>COMPLETIONS</translation>
    </message>
    <message>
        <source>Terminados en </source>
        <translation>Completions to </translation>
    </message>
</context>
<context>
    <name>frmGeneradorApuestas</name>
    <message>
        <source>&amp;Desde fichero</source>
        <translation>&amp;From file</translation>
    </message>
    <message>
        <source>&amp;Generar</source>
        <translation>&amp;Generate</translation>
    </message>
    <message>
        <source>Azar</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>Copia las apuestas generadas al portapapeles</source>
        <translation>Copy the generated tickets to the clipboard</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>G&amp;uardar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>GENERAR APUESTAS ALEATORIAS POR NUMEROS</source>
        <translation>GENERATE RANDOM TICKETS BY NUMBERS</translation>
    </message>
    <message>
        <source>Genera X números al azar</source>
        <translation>Generate X random numbers</translation>
    </message>
    <message>
        <source>Guarda las apuestas generadas en un fichero ASCII</source>
        <translation>Save the generated tickets to an ASCII file</translation>
    </message>
    <message>
        <source>Inicializa todos los números</source>
        <translation>Ini all numbers</translation>
    </message>
    <message>
        <source>Lleva las apuestas generadas a la ventana principal como sistema importado</source>
        <translation>Take the generated tickets to the main window as its imported system</translation>
    </message>
    <message>
        <source>Nota: sólo se pueden seleccionar 2 estrellas e irán en generación al directo.</source>
        <translation>Note: only can be selected 2 stars.</translation>
    </message>
    <message>
        <source>Nº Apuestas a Generar :</source>
        <translation>Nº Tickets to Generate :</translation>
    </message>
</context>
<context>
    <name>frmImprimir</name>
    <message>
        <source>no hay impresora elegida</source>
        <translation>no printer chosen</translation>
    </message>
</context>
<context>
    <name>frmOptimizar</name>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cuenta los segundos de CPU de cada cadena de búsqueda, no los del reloj: el mismo trabajo aunque el equipo esté ocupado</source>
        <translation>Counts each search chain's CPU seconds, not the clock's: the same work even when the computer is busy</translation>
    </message>
    <message>
        <source>Optimizando...</source>
        <translation>Optimizing...</translation>
    </message>
    <message>
        <source>Optimizar</source>
        <translation>Optimize</translation>
    </message>
    <message>
        <source>Probando con :</source>
        <translation>Trying :</translation>
    </message>
    <message>
        <source>Segundos :</source>
        <translation>Seconds :</translation>
    </message>
    <message>
        <source>Segundos de CPU</source>
        <translation>CPU seconds</translation>
    </message>
    <message>
        <source>Sin cubrir :</source>
        <translation>Uncovered :</translation>
    </message>
    <message>
        <source>Tiempo :</source>
        <translation>Time :</translation>
    </message>
    <message>
        <source>Tiempo máximo de búsqueda, en segundos</source>
        <translation>Longest search time, in seconds</translation>
    </message>
</context>
<context>
    <name>frmSistemasPropios</name>
    <message>
        <source>Abrir una BASE de ZORVANDIA en XML</source>
        <translation>Open XML file</translation>
    </message>
</context>
<context>
    <name>frmSistemasPropiosControles</name>
    <message>
        <source>Abre un fichero XML con los números y estrellas</source>
        <translation>Open XML file with numbers and stars</translation>
    </message>
    <message>
        <source>Abrir fichero en ASCII :</source>
        <translation>Open ASCII File ........ :</translation>
    </message>
    <message>
        <source>Abrir una combinación en ASCII</source>
        <translation>Open ASCII File</translation>
    </message>
    <message>
        <source>Apuestas cargadas :</source>
        <translation>Tickets loaded :</translation>
    </message>
    <message>
        <source>Azar</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>Biblioteca :</source>
        <translation>Library :</translation>
    </message>
    <message>
        <source>Carga el sistema elegido de la biblioteca</source>
        <translation>Load the chosen system of the library</translation>
    </message>
    <message>
        <source>Cargar</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Elegir orden :</source>
        <translation>Select order :</translation>
    </message>
    <message>
        <source>Genera X números al azar</source>
        <translation>Generate X random numbers</translation>
    </message>
    <message>
        <source>Guarda las apuestas finales</source>
        <translation>Save target tickets ASCII mode</translation>
    </message>
    <message>
        <source>Imprime las apuestas finales</source>
        <translation>Print target tickets</translation>
    </message>
    <message>
        <source>SISTEMAS PROPIOS</source>
        <translation>SYSTEMS</translation>
    </message>
    <message>
        <source>Sistema Destino</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Sistema Origen</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Visualiza las apuestas finales en el Bloc de Notas</source>
        <translation>View target tickets on Notepad</translation>
    </message>
</context>
<context>
    <name>frmVentanaProceso</name>
    <message>
        <source>Ciclo actual :</source>
        <translation>Current cycle :</translation>
    </message>
    <message>
        <source>Ciclos sin mejora :</source>
        <translation>Cycles without gain :</translation>
    </message>
    <message>
        <source>Obtenida en el ciclo: </source>
        <translation>Cycle: </translation>
    </message>
    <message>
        <source>Reduciendo...</source>
        <translation>Covering...</translation>
    </message>
    <message>
        <source>Tiempo :</source>
        <translation>Time :</translation>
    </message>
</context>
</TS>
