<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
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
        <translation> [options]</translation>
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
        <translation>usage: </translation>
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
        <translation>indiquez sort, add, add-unique, intersect ou subtract</translation>
    </message>
    <message>
        <source>falta --system1 FILE</source>
        <translation>--system1 FILE manquant</translation>
    </message>
</context>
<context>
    <name>ComandoAnalyze</name>
    <message>
        <source>falta --bets FILE</source>
        <translation>--bets FILE manquant</translation>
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
        <translation>--moves va avec --optimize</translation>
    </message>
    <message>
        <source>--optimize necesita una garantía distinta de 5 (n): --type 1, 2 o 3</source>
        <translation>--optimize exige une garantie autre que 5 (n): --type 1, 2 ou 3</translation>
    </message>
    <message>
        <source>--optimize trabaja sobre un cálculo desde cero</source>
        <translation>--optimize travaille sur un calcul depuis zéro</translation>
    </message>
    <message>
        <source>con el origen desde fichero las estrellas van en secuencia: se usa el modo 3, no el %1</source>
        <translation>avec l'origine depuis un fichier, les étoiles vont en séquence: le mode 3 est utilisé, pas le %1</translation>
    </message>
</context>
<context>
    <name>ComandoCheck</name>
    <message>
        <source>dé --winning o --draws</source>
        <translation>indiquez --winning ou --draws</translation>
    </message>
    <message>
        <source>falta --bets FILE</source>
        <translation>--bets FILE manquant</translation>
    </message>
    <message>
        <source>sorteos: %1 de %2</source>
        <translation>tirages: %1 sur %2</translation>
    </message>
</context>
<context>
    <name>ComandoFicheros</name>
    <message>
        <source>las apuestas importadas tienen el %1, que --numbers no marca</source>
        <translation>les grilles importées contiennent le %1, que --numbers ne coche pas</translation>
    </message>
    <message>
        <source>ninguna apuesta importada de </source>
        <translation>aucune grille importée depuis </translation>
    </message>
    <message>
        <source>no se puede usar el fichero BASE </source>
        <translation>impossible d'utiliser le fichier BASE </translation>
    </message>
</context>
<context>
    <name>ComandoGenerate</name>
    <message>
        <source>generando: %1 %</source>
        <translation>génération: %1 %</translation>
    </message>
</context>
<context>
    <name>ComandoGuarantees</name>
    <message>
        <source>--below va solo con --holes</source>
        <translation>--below ne s'utilise qu'avec --holes</translation>
    </message>
    <message>
        <source>--level va solo con --numbers</source>
        <translation>--level ne s'utilise qu'avec --numbers</translation>
    </message>
    <message>
        <source>dé --numbers LIST o --reference FILE</source>
        <translation>indiquez --numbers LIST ou --reference FILE</translation>
    </message>
    <message>
        <source>falta --bets FILE</source>
        <translation>--bets FILE manquant</translation>
    </message>
    <message>
        <source>garantías: %1 %</source>
        <translation>garanties: %1 %</translation>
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
        <translation>indiquez summary ou eliminated</translation>
    </message>
    <message>
        <source>falta --base FILE.xml</source>
        <translation>--base FILE.xml manquant</translation>
    </message>
</context>
<context>
    <name>ComandoOwnSystem</name>
    <message>
        <source>--numbers y --stars van juntas</source>
        <translation>--numbers et --stars vont ensemble</translation>
    </message>
    <message>
        <source>destino repetido en </source>
        <translation>destination répétée dans </translation>
    </message>
    <message>
        <source>dé --source o --from-library</source>
        <translation>indiquez --source ou --from-library</translation>
    </message>
    <message>
        <source>dé los destinos como --numbers LIST --stars LIST o como --base FILE.xml</source>
        <translation>indiquez les destinations sous la forme --numbers LIST --stars LIST ou --base FILE.xml</translation>
    </message>
    <message>
        <source>falta --source FILE</source>
        <translation>--source FILE manquant</translation>
    </message>
    <message>
        <source>no hay sistema </source>
        <translation>aucun système </translation>
    </message>
    <message>
        <source>pareja no válida: </source>
        <translation>paire non valide: </translation>
    </message>
    <message>
        <source>un destino de --map no es un número o estrella destino</source>
        <translation>une destination de --map n'est pas un numéro ou une étoile de destination</translation>
    </message>
</context>
<context>
    <name>ComandoPrint</name>
    <message>
        <source>dé --pdf FILE o --printer NAME</source>
        <translation>indiquez --pdf FILE ou --printer NAME</translation>
    </message>
    <message>
        <source>falta --bets FILE</source>
        <translation>--bets FILE manquant</translation>
    </message>
    <message>
        <source>imprimiendo…</source>
        <translation>impression…</translation>
    </message>
    <message>
        <source>no hay ninguna impresora llamada </source>
        <translation>aucune imprimante nommée </translation>
    </message>
</context>
<context>
    <name>Contexto</name>
    <message>
        <source>la salida estándar</source>
        <translation>la sortie standard</translation>
    </message>
    <message>
        <source>no se puede escribir </source>
        <translation>impossible d'écrire </translation>
    </message>
</context>
<context>
    <name>DialogoModal</name>
    <message>
        <source>&amp;Volver</source>
        <translation>&amp;Retour</translation>
    </message>
</context>
<context>
    <name>ObservadoresCalc</name>
    <message>
        <source>, mejor %1 apuestas</source>
        <translation>, meilleur %1 grilles</translation>
    </message>
    <message>
        <source>optimizando: mejor %1, prueba %2 apuestas, %3 sin cubrir, quedan %4 s</source>
        <translation>optimisation: meilleur %1, essai %2 grilles, %3 non couvertes, reste %4 s</translation>
    </message>
    <message>
        <source>reducción: %1 %, ciclo %2</source>
        <translation>réduction: %1 %, cycle %2</translation>
    </message>
</context>
<context>
    <name>Opciones</name>
    <message>
        <source> está fuera de </source>
        <translation> est hors de </translation>
    </message>
    <message>
        <source>: falta el valor</source>
        <translation>: valeur manquante</translation>
    </message>
    <message>
        <source>: valor vacío</source>
        <translation>: valeur vide</translation>
    </message>
    <message>
        <source>necesita un nombre de fichero, no uno vacío</source>
        <translation>exige un nom de fichier non vide</translation>
    </message>
    <message>
        <source>opción desconocida: </source>
        <translation>option inconnue: </translation>
    </message>
    <message>
        <source>valor no válido: </source>
        <translation>valeur non valide: </translation>
    </message>
</context>
<context>
    <name>Subcomandos</name>
    <message>
        <source> (¿quería decir %1?)</source>
        <translation> (vouliez-vous dire %1?)</translation>
    </message>
    <message>
        <source>error de escritura</source>
        <translation>erreur d'écriture</translation>
    </message>
    <message>
        <source>orden desconocida: </source>
        <translation>commande inconnue: </translation>
    </message>
</context>
<context>
    <name>TablaCalc</name>
    <message>
        <source> está fuera de (0, %1]</source>
        <translation> est hors de (0, %1]</translation>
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
        <translation>Au &amp;hasard</translation>
    </message>
    <message>
        <source>&amp;Escrutar</source>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Abrir una combinación en ASCII</source>
        <translation>Ouvrir une combinaison en ASCII</translation>
    </message>
    <message>
        <source>Cómo habrían ido estas apuestas en sorteos pasados</source>
        <translation>Ce qu'auraient donné ces grilles lors des tirages passés</translation>
    </message>
    <message>
        <source>ESCRUTADOR</source>
        <translation>VÉRIFICATEUR</translation>
    </message>
    <message>
        <source>Escruta la combinación</source>
        <translation>Vérifie la combinaison</translation>
    </message>
    <message>
        <source>Escrutando ...</source>
        <translation>Vérification ...</translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Étoiles</translation>
    </message>
    <message>
        <source>Estrellas Ganadoras</source>
        <translation>Étoiles gagnantes</translation>
    </message>
    <message>
        <source>Genera automáticamente una combinación ganadora</source>
        <translation>Génère automatiquement une combinaison gagnante</translation>
    </message>
    <message>
        <source>Historial</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Imprime la combinación</source>
        <translation>Imprime la combinaison</translation>
    </message>
    <message>
        <source>Imprime un informe de apuestas detallado</source>
        <translation>Imprime un rapport détaillé des grilles</translation>
    </message>
    <message>
        <source>Inicializa todos los números</source>
        <translation>Réinitialise tous les numéros</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Numéros</translation>
    </message>
    <message>
        <source>Números Ganadores</source>
        <translation>Numéros gagnants</translation>
    </message>
    <message>
        <source>Premios</source>
        <translation>Gains</translation>
    </message>
    <message>
        <source>Resumen de Premios</source>
        <translation>Résumé des gains</translation>
    </message>
</context>
</TS>
