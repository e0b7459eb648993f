<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>AcercaDe</name>
    <message>
        <source>Acerca de ...</source>
        <translation>À propos de ...</translation>
    </message>
    <message>
        <source>El autor de ZORVANDIA</source>
        <translation>L'auteur de ZORVANDIA</translation>
    </message>
    <message>
        <source>Ir a </source>
        <translation>Aller à </translation>
    </message>
</context>
<context>
    <name>Ajustes</name>
    <message>
        <source> y no se puede apartar (</source>
        <translation> et ne peut pas être mis de côté (</translation>
    </message>
    <message>
        <source>): se usan los valores por defecto y los ajustes de esta ejecución no se guardan</source>
        <translation>): les valeurs par défaut sont utilisées et les réglages de cette exécution ne seront pas enregistrés</translation>
    </message>
    <message>
        <source>: apartado como </source>
        <translation>: mis de côté sous le nom </translation>
    </message>
    <message>
        <source>: no es un número entero de %1..%2; se usa el valor por defecto</source>
        <translation>: n'est pas un nombre entier dans %1..%2, il est ignoré; la valeur par défaut est utilisée</translation>
    </message>
    <message>
        <source>; se usan los valores por defecto</source>
        <translation>; les valeurs par défaut sont utilisées</translation>
    </message>
    <message>
        <source>el fichero de ajustes </source>
        <translation>le fichier de réglages </translation>
    </message>
    <message>
        <source>no es un fichero normal</source>
        <translation>n'est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>pasa de 1 MiB</source>
        <translation>dépasse 1 MiB</translation>
    </message>
    <message>
        <source>se ignora el ajuste </source>
        <translation>le réglage </translation>
    </message>
</context>
<context>
    <name>AlgebraCarga</name>
    <message>
        <source> Estrellas</source>
        <translation> étoiles</translation>
    </message>
    <message>
        <source> Números</source>
        <translation> numéros</translation>
    </message>
</context>
<context>
    <name>AlgebraSesion</name>
    <message>
        <source> apuestas más</source>
        <translation> grilles de plus</translation>
    </message>
    <message>
        <source>... y </source>
        <translation>... et </translation>
    </message>
    <message>
        <source>Apuestas del sistema resultante: </source>
        <translation>Grilles du système résultant: </translation>
    </message>
    <message>
        <source>Guardar Sistema</source>
        <translation>Enregistrer le système</translation>
    </message>
</context>
<context>
    <name>Analisis</name>
    <message>
        <source> (de más a menos frecuente)</source>
        <translation> (du plus au moins fréquent)</translation>
    </message>
    <message>
        <source>ANALISIS</source>
        <translation>ANALYSE</translation>
    </message>
    <message>
        <source>Apuestas : </source>
        <translation>Grilles : </translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Étoiles</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Numéros</translation>
    </message>
    <message>
        <source>Parejas de estrellas</source>
        <translation>Paires d'étoiles</translation>
    </message>
</context>
<context>
    <name>Ayuda</name>
    <message>
        <source>
Opciones comunes:
</source>
        <translation>
Options communes:
</translation>
    </message>
    <message>
        <source>
zorvandia-cli ORDEN --help da las opciones de cada orden.
</source>
        <translation>
zorvandia-cli COMMANDE --help donne les options de chaque commande.
</translation>
    </message>
    <message>
        <source>     zorvandia-cli --version | --help

Órdenes:
</source>
        <translation>       zorvandia-cli --version | --help

Commandes:
</translation>
    </message>
    <message>
        <source> [opciones]</source>
        <translation> [options]</translation>
    </message>
    <message>
        <source>Códigos de salida: 0 hecho, 2 entrada rechazada, 1 fallo interno.
</source>
        <translation>Codes de sortie: 0 terminé, 2 entrée refusée, 1 erreur interne.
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
        <translation>usage: zorvandia-cli COMMANDE [options]
</translation>
    </message>
</context>
<context>
    <name>Calculo</name>
    <message>
        <source>el número importado %1 no está entre los marcados</source>
        <translation>le numéro importé %1 ne fait pas partie des numéros cochés</translation>
    </message>
</context>
<context>
    <name>CamposFiltros</name>
    <message>
        <source>(Suma Mín-Máx): </source>
        <translation>(Somme Min-Max): </translation>
    </message>
    <message>
        <source>: </source>
        <translation>: </translation>
    </message>
    <message>
        <source>Aciertos en el grupo: </source>
        <translation>Bons numéros dans le groupe: </translation>
    </message>
    <message>
        <source>BOLA </source>
        <translation>BOULE </translation>
    </message>
    <message>
        <source>Decena del 01 al 09: </source>
        <translation>Dizaine de 01 à 09: </translation>
    </message>
    <message>
        <source>Decena del 10 al 19: </source>
        <translation>Dizaine de 10 à 19: </translation>
    </message>
    <message>
        <source>Decena del 20 al 29: </source>
        <translation>Dizaine de 20 à 29: </translation>
    </message>
    <message>
        <source>Decena del 30 al 39: </source>
        <translation>Dizaine de 30 à 39: </translation>
    </message>
    <message>
        <source>Decena del 40 al 50: </source>
        <translation>Dizaine de 40 à 50: </translation>
    </message>
    <message>
        <source>Distancia entre números 1 y 2(Mín-Máx): </source>
        <translation>Distance entre numéros 1 et 2(Min-Max): </translation>
    </message>
    <message>
        <source>Distancia entre números 2 y 3(Mín-Máx): </source>
        <translation>Distance entre numéros 2 et 3(Min-Max): </translation>
    </message>
    <message>
        <source>Distancia entre números 3 y 4(Mín-Máx): </source>
        <translation>Distance entre numéros 3 et 4(Min-Max): </translation>
    </message>
    <message>
        <source>Distancia entre números 4 y 5(Mín-Máx): </source>
        <translation>Distance entre numéros 4 et 5(Min-Max): </translation>
    </message>
    <message>
        <source>Distancia general números del 1 al 5(Mín-Máx): </source>
        <translation>Distance générale numéros 1 à 5(Min-Max): </translation>
    </message>
    <message>
        <source>Distancias ordenadas: </source>
        <translation>Distances ordonnées: </translation>
    </message>
    <message>
        <source>Figuras jugadas: </source>
        <translation>Figures jouées: </translation>
    </message>
    <message>
        <source>Filtro BAJOS Y ALTOS:</source>
        <translation>Filtre BAS ET HAUTS:</translation>
    </message>
    <message>
        <source>Filtro DECENAS:</source>
        <translation>Filtre DIZAINES:</translation>
    </message>
    <message>
        <source>Filtro DISTANCIAS:</source>
        <translation>Filtre DISTANCES:</translation>
    </message>
    <message>
        <source>Filtro GRUPOS DE NUMEROS:</source>
        <translation>Filtre GROUPES DE NUMÉROS:</translation>
    </message>
    <message>
        <source>Filtro GRUPOS RELACIONADOS:</source>
        <translation>Filtre GROUPES LIÉS:</translation>
    </message>
    <message>
        <source>Filtro PARES E IMPARES:</source>
        <translation>Filtre PAIRS ET IMPAIRS:</translation>
    </message>
    <message>
        <source>Filtro POSICIONES:</source>
        <translation>Filtre POSITIONS:</translation>
    </message>
    <message>
        <source>Filtro SEGUIDOS:</source>
        <translation>Filtre CONSÉCUTIFS:</translation>
    </message>
    <message>
        <source>Filtro SUMAS:</source>
        <translation>Filtre SOMMES:</translation>
    </message>
    <message>
        <source>Filtro TERMINACIONES:</source>
        <translation>Filtre FINALES:</translation>
    </message>
    <message>
        <source>Grupo </source>
        <translation>Groupe </translation>
    </message>
    <message>
        <source>Intervalo </source>
        <translation>Intervalle </translation>
    </message>
    <message>
        <source>Números 01 al 24: </source>
        <translation>Numéros 01 à 24: </translation>
    </message>
    <message>
        <source>Números 25 al 50: </source>
        <translation>Numéros 25 à 50: </translation>
    </message>
    <message>
        <source>Números Seguidos: </source>
        <translation>Numéros consécutifs: </translation>
    </message>
    <message>
        <source>Números en el grupo: </source>
        <translation>Numéros du groupe: </translation>
    </message>
    <message>
        <source>Números jugados (Pares-Impares): </source>
        <translation>Numéros joués (Pairs-Impairs): </translation>
    </message>
    <message>
        <source>Números seleccionados en cada bola:</source>
        <translation>Numéros sélectionnés pour chaque boule:</translation>
    </message>
    <message>
        <source>Suma de Terminaciones: </source>
        <translation>Somme des finales: </translation>
    </message>
    <message>
        <source>Terminados en </source>
        <translation>Finissant par </translation>
    </message>
</context>
<context>
    <name>CarpetaPrograma</name>
    <message>
        <source>no se puede abrir el editor de textos</source>
        <translation>impossible d'ouvrir l'éditeur de texte</translation>
    </message>
    <message>
        <source>no se puede crear la carpeta del programa</source>
        <translation>impossible de créer le dossier du programme</translation>
    </message>
</context>
<context>
    <name>ComandoAlgebra</name>
    <message>
        <source>Combina dos ficheros de apuestas por sus cinco números: ordena el sistema 1, suma ambos (con o sin repetidas), sus apuestas comunes, o el sistema 1 menos el 2. El resultado guarda el orden del sistema 1 y luego el del 2, y recibe estrellas según la regla. Las apuestas van a --out o a stdout, una por línea.</source>
        <translation>Combine deux fichiers de grilles selon leurs cinq numéros: trie le système 1, additionne les deux (avec ou sans doublons), garde leurs grilles communes, ou le système 1 moins le 2. Le résultat conserve l'ordre du système 1 puis celui du 2, et reçoit des étoiles selon la règle. Les grilles vont vers --out ou stdout, une par ligne.</translation>
    </message>
    <message>
        <source>diga sort, add, add-unique, intersect o subtract</source>
        <translation>indiquez sort, add, add-unique, intersect ou subtract</translation>
    </message>
    <message>
        <source>dos estrellas fijas, dos al azar de las del resultado, o ninguna</source>
        <translation>deux étoiles fixes, deux au hasard parmi celles du résultat, ou aucune</translation>
    </message>
    <message>
        <source>el sistema 1</source>
        <translation>le système 1</translation>
    </message>
    <message>
        <source>el sistema 1 no lleva estrellas</source>
        <translation>le système 1 n'a pas d'étoiles</translation>
    </message>
    <message>
        <source>el sistema 2</source>
        <translation>le système 2</translation>
    </message>
    <message>
        <source>el sistema 2 no lleva estrellas</source>
        <translation>le système 2 n'a pas d'étoiles</translation>
    </message>
    <message>
        <source>estrellas del resultado (por defecto 1,2; "" ninguna)</source>
        <translation>étoiles du résultat (par défaut 1,2; "" aucune)</translation>
    </message>
    <message>
        <source>falta --system1 FILE</source>
        <translation>--system1 FILE manquant</translation>
    </message>
    <message>
        <source>ordenar de mayor a menor</source>
        <translation>trier par ordre décroissant</translation>
    </message>
    <message>
        <source>ordenar, sumar, cruzar o restar dos ficheros de apuestas</source>
        <translation>trier, additionner, croiser ou soustraire deux fichiers de grilles</translation>
    </message>
    <message>
        <source>semilla de las estrellas al azar</source>
        <translation>graine des étoiles au hasard</translation>
    </message>
</context>
<context>
    <name>ComandoAnalyze</name>
    <message>
        <source>Cuenta cuántas apuestas del fichero (ASCII con estrellas) llevan cada número y cada estrella, con su porcentaje, luego lo mismo de más a menos frecuente, y las 55 parejas de estrellas con sus cuentas.</source>
        <translation>Compte combien de grilles du fichier (ASCII avec étoiles) contiennent chaque numéro et chaque étoile, avec leur pourcentage, puis la même chose du plus au moins fréquent, et les 55 paires d'étoiles avec leurs décomptes.</translation>
    </message>
    <message>
        <source>falta --bets FILE</source>
        <translation>--bets FILE manquant</translation>
    </message>
    <message>
        <source>frecuencias de números, estrellas y parejas de estrellas de un fichero</source>
        <translation>fréquences des numéros, des étoiles et des paires d'étoiles d'un fichier</translation>
    </message>
    <message>
        <source>las apuestas (fichero ASCII con estrellas)</source>
        <translation>les grilles (fichier ASCII avec étoiles)</translation>
    </message>
</context>
<context>
    <name>ComandoCalc</name>
    <message>
        <source>--cpu-seconds va con --optimize</source>
        <translation>--cpu-seconds va avec --optimize</translation>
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
        <source>Forma todas las combinaciones de 5 de los números marcados, aplica los filtros activos, reduce con la garantía elegida y da a cada apuesta sus estrellas. Los ficheros --base y --ascii se leen donde aparecen: las opciones posteriores mandan. Ctrl-C detiene los ciclos y la optimización y conserva lo mejor.</source>
        <translation>Forme toutes les combinaisons de 5 des numéros cochés, applique les filtres actifs, réduit selon la garantie choisie et donne à chaque grille ses étoiles. Les fichiers --base et --ascii sont lus là où ils apparaissent: les options suivantes l'emportent. Ctrl-C arrête les cycles et l'optimisation en conservant le meilleur résultat.</translation>
    </message>
    <message>
        <source>ciclos</source>
        <translation>cycles</translation>
    </message>
    <message>
        <source>con el origen desde fichero las estrellas van en secuencia: se usa el modo 3, no el %1</source>
        <translation>avec l'origine depuis un fichier, les étoiles vont en séquence: le mode 3 est utilisé, pas le %1</translation>
    </message>
    <message>
        <source>condicionadas</source>
        <translation>filtrées</translation>
    </message>
    <message>
        <source>eliminadas</source>
        <translation>éliminées</translation>
    </message>
    <message>
        <source>estrellas</source>
        <translation>étoiles</translation>
    </message>
    <message>
        <source>iniciales</source>
        <translation>initiales</translation>
    </message>
    <message>
        <source>líneas</source>
        <translation>lignes</translation>
    </message>
    <message>
        <source>líneas opt.</source>
        <translation>lignes opt.</translation>
    </message>
    <message>
        <source>multiplicador</source>
        <translation>multiplicateur</translation>
    </message>
    <message>
        <source>números</source>
        <translation>numéros</translation>
    </message>
    <message>
        <source>optimizadas</source>
        <translation>optimisées</translation>
    </message>
    <message>
        <source>precio</source>
        <translation>prix</translation>
    </message>
    <message>
        <source>reducidas</source>
        <translation>réduites</translation>
    </message>
    <message>
        <source>segundos</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>un cálculo: combinar, filtrar, reducir y poner estrellas</source>
        <translation>un calcul: combiner, filtrer, réduire et attribuer les étoiles</translation>
    </message>
</context>
<context>
    <name>ComandoCheck</name>
    <message>
        <source>Escruta las apuestas del fichero como el escrutador: contra la combinación ganadora (el resumen de premios; none o "" = nada marcado, otra cantidad de números o estrellas se rechaza) o contra un fichero de sorteos pasados (comas o punto y coma, estrellas 1..12, cabecera opcional): totales de cada categoría, sorteos con premio y el mejor premio.</source>
        <translation>Vérifie les grilles du fichier comme le vérificateur: contre la combinaison gagnante (le résumé des gains; none ou "" = rien de coché, tout autre nombre de numéros ou d'étoiles est refusé) ou contre un fichier de tirages passés (virgules ou points-virgules, étoiles 1..12, en-tête facultatif): totaux de chaque rang, tirages avec gain et meilleur gain.</translation>
    </message>
    <message>
        <source>dé --winning o --draws</source>
        <translation>indiquez --winning ou --draws</translation>
    </message>
    <message>
        <source>escrutar un fichero de apuestas contra una combinación o sorteos pasados</source>
        <translation>vérifier un fichier de grilles contre une combinaison ou des tirages passés</translation>
    </message>
    <message>
        <source>falta --bets FILE</source>
        <translation>--bets FILE manquant</translation>
    </message>
    <message>
        <source>la combinación ganadora: 5 números y 2 estrellas distintos; none o "" = nada marcado</source>
        <translation>la combinaison gagnante: 5 numéros et 2 étoiles distincts; none ou "" = rien de coché</translation>
    </message>
    <message>
        <source>las apuestas (fichero ASCII con estrellas)</source>
        <translation>les grilles (fichier ASCII avec étoiles)</translation>
    </message>
    <message>
        <source>sorteos pasados, uno por línea "fecha,n1,..,n5,e1,e2"</source>
        <translation>tirages passés, un par ligne "date,n1,..,n5,e1,e2"</translation>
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
    <message>
        <source>partir de las apuestas de un fichero ASCII, como "Desde fichero"</source>
        <translation>partir des grilles d'un fichier ASCII, comme "Depuis un fichier"</translation>
    </message>
    <message>
        <source>un fichero BASE: números, estrellas, filtros, reducción; con errores se rechaza</source>
        <translation>un fichier BASE: numéros, étoiles, filtres, réduction; refusé s'il contient des erreurs</translation>
    </message>
</context>
<context>
    <name>ComandoGenerate</name>
    <message>
        <source>0..4294967295: la misma semilla da las mismas apuestas</source>
        <translation>0..4294967295: la même graine donne les mêmes grilles</translation>
    </message>
    <message>
        <source>N apuestas distintas al azar de los números dados</source>
        <translation>N grilles différentes au hasard parmi les numéros donnés</translation>
    </message>
    <message>
        <source>Saca N apuestas distintas al azar de todas las combinaciones de 5 de los números de la lista, cada una con las dos estrellas dadas. Sin --seed el reloj siembra el sorteo. Se rechaza (salida 2): menos de 5 números, una cantidad menor que 1, estrellas distintas de 2, más apuestas que el sistema total.</source>
        <translation>Tire au hasard N grilles différentes parmi toutes les combinaisons de 5 des numéros de la liste, chacune avec les deux étoiles données. Sans --seed, l'horloge initialise le tirage. Refusé (sortie 2): moins de 5 numéros, une quantité inférieure à 1, un nombre d'étoiles autre que 2, plus de grilles que le système total.</translation>
    </message>
    <message>
        <source>cuántas apuestas distintas</source>
        <translation>combien de grilles différentes</translation>
    </message>
    <message>
        <source>generando: %1 %</source>
        <translation>génération: %1 %</translation>
    </message>
    <message>
        <source>las dos estrellas de cada apuesta</source>
        <translation>les deux étoiles de chaque grille</translation>
    </message>
    <message>
        <source>los números, p. ej. 1-10,15 (1..50)</source>
        <translation>les numéros, p. ex. 1-10,15 (1..50)</translation>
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
        <source>0..6, por defecto el nivel; 6 escribe todos los casos</source>
        <translation>0..6, par défaut le niveau; 6 écrit tous les cas</translation>
    </message>
    <message>
        <source>Para cada caso del conjunto de referencia, cuántos números como mucho comparte con él alguna apuesta del sistema final, y cuántas apuestas finales comparten cada número de ellos.</source>
        <translation>Pour chaque cas de l'ensemble de référence, le plus grand nombre de numéros qu'une grille du système final partage avec lui, et combien de grilles finales partagent chacun de ces numéros.</translation>
    </message>
    <message>
        <source>dé --numbers LIST o --reference FILE</source>
        <translation>indiquez --numbers LIST ou --reference FILE</translation>
    </message>
    <message>
        <source>el sistema final (solo cuentan los números)</source>
        <translation>le système final (seuls les numéros comptent)</translation>
    </message>
    <message>
        <source>escribir los casos cuyo mejor resultado queda bajo B</source>
        <translation>écrire les cas dont le meilleur résultat reste inférieur à B</translation>
    </message>
    <message>
        <source>falta --bets FILE</source>
        <translation>--bets FILE manquant</translation>
    </message>
    <message>
        <source>garantías: %1 %</source>
        <translation>garanties: %1 %</translation>
    </message>
    <message>
        <source>números por caso de --numbers: 1..5, 0 = todos; por defecto 5</source>
        <translation>numéros par cas de --numbers: 1..5, 0 = tous; 5 par défaut</translation>
    </message>
    <message>
        <source>qué garantiza un sistema final frente a un conjunto de referencia</source>
        <translation>ce que garantit un système final face à un ensemble de référence</translation>
    </message>
    <message>
        <source>referencia: las apuestas de un fichero importado</source>
        <translation>référence: les grilles d'un fichier importé</translation>
    </message>
    <message>
        <source>referencia: todas las combinaciones de estos números</source>
        <translation>référence: toutes les combinaisons de ces numéros</translation>
    </message>
</context>
<context>
    <name>ComandoInforme</name>
    <message>
        <source>--optimize, --moves y --cpu-seconds son de calc: el informe describe el cálculo</source>
        <translation>--optimize, --moves et --cpu-seconds sont propres à calc: le rapport décrit le calcul</translation>
    </message>
    <message>
        <source>Calcula el ajuste del fichero BASE (con las opciones de calc) e imprime el resumen de números, estrellas y filtros, o el informe de las apuestas eliminadas por cada filtro, en el idioma elegido. El resumen lleva la dirección web guardada por el programa.</source>
        <translation>Calcule le réglage du fichier BASE (avec les options de calc) et affiche le résumé des numéros, étoiles et filtres, ou le rapport des grilles éliminées par chaque filtre, dans la langue choisie. Le résumé comporte l'adresse web enregistrée par le programme.</translation>
    </message>
    <message>
        <source>diga summary o eliminated</source>
        <translation>indiquez summary ou eliminated</translation>
    </message>
    <message>
        <source>el informe resumen o el de eliminadas de un fichero BASE</source>
        <translation>le rapport de résumé ou celui des grilles éliminées d'un fichier BASE</translation>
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
        <source>Traduce cada apuesta del fichero origen a los números y estrellas destino: por defecto el k-ésimo número origen menor pasa a ser el k-ésimo destino menor, y lo mismo con las estrellas. --map (--map-stars) elige en cambio, para cada destino D, el origen S al que sustituye; entonces cada número (estrella) destino necesita su pareja. Más números destino que los que usa el origen se rechazan salvo con --allow-unused (o con un sistema de la biblioteca sobre no más números que aquellos para los que se hizo): los sobrantes no van en ninguna apuesta. Las apuestas van a --out o a stdout. --library lista los sistemas que trae el programa; --from-library ID toma uno como origen.</source>
        <translation>Traduit chaque grille du fichier d'origine vers les numéros et étoiles de destination: par défaut, le k-ième plus petit numéro d'origine devient le k-ième plus petit numéro de destination, et de même pour les étoiles. --map (--map-stars) choisit à la place, pour chaque destination D, l'origine S qu'elle remplace; chaque numéro (étoile) de destination a alors besoin de sa paire. Plus de numéros de destination que l'origine n'en utilise sont refusés, sauf avec --allow-unused (ou avec un système de la bibliothèque appliqué à pas plus de numéros que ceux pour lesquels il a été conçu): ceux en trop ne figurent dans aucune grille. Les grilles vont vers --out ou stdout. --library liste les systèmes fournis avec le programme; --from-library ID en prend un comme origine.</translation>
    </message>
    <message>
        <source>acepta más números destino que los que usa el origen (los sobrantes no van en ninguna apuesta)</source>
        <translation>accepte plus de numéros de destination que l'origine n'en utilise (ceux en trop ne figurent dans aucune grille)</translation>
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
        <source>el sistema a traducir</source>
        <translation>le système à traduire</translation>
    </message>
    <message>
        <source>falta --source FILE</source>
        <translation>--source FILE manquant</translation>
    </message>
    <message>
        <source>las estrellas destino</source>
        <translation>les étoiles de destination</translation>
    </message>
    <message>
        <source>lista los sistemas de la biblioteca</source>
        <translation>liste les systèmes de la bibliothèque</translation>
    </message>
    <message>
        <source>lo mismo para las estrellas</source>
        <translation>idem pour les étoiles</translation>
    </message>
    <message>
        <source>los destinos de un fichero BASE</source>
        <translation>les destinations d'un fichier BASE</translation>
    </message>
    <message>
        <source>los números destino</source>
        <translation>les numéros de destination</translation>
    </message>
    <message>
        <source>no hay sistema </source>
        <translation>aucun système </translation>
    </message>
    <message>
        <source>para cada número destino D, el número origen S que lo da</source>
        <translation>pour chaque numéro de destination D, le numéro d'origine S qui le donne</translation>
    </message>
    <message>
        <source>pareja no válida: </source>
        <translation>paire non valide: </translation>
    </message>
    <message>
        <source>traducir un sistema a otros números y estrellas</source>
        <translation>traduire un système vers d'autres numéros et étoiles</translation>
    </message>
    <message>
        <source>un destino de --map no es un número o estrella destino</source>
        <translation>une destination de --map n'est pas un numéro ou une étoile de destination</translation>
    </message>
    <message>
        <source>un sistema de la biblioteca (ID como 20-3) como origen</source>
        <translation>un système de la bibliothèque (ID comme 20-3) comme origine</translation>
    </message>
</context>
<context>
    <name>ComandoPrint</name>
    <message>
        <source>0 vertical, 1 apaisado</source>
        <translation>0 portrait, 1 paysage</translation>
    </message>
    <message>
        <source>Imprime las apuestas del fichero (con estrellas) en boletos, un boleto por página, o con --summary la página resumen del trabajo. Los márgenes van en twips (1/1440 de pulgada) desde el origen de la página y por defecto son los de la configuración de impresión guardada. --pdf escribe un PDF A4 cuyo origen es la esquina superior izquierda del papel. --calibration (sin --bets) imprime el contorno de todas las casillas del modelo para ajustar los márgenes. Los modelos del usuario son ficheros JSON de la carpeta «modelos» del programa (docs/slip-model.md); --list-models los lista.</source>
        <translation>Imprime les grilles du fichier (avec étoiles) sur des bulletins, un bulletin par page, ou avec --summary la page de résumé du travail. Les marges sont en twips (1/1440 de pouce) depuis l'origine de la page et par défaut ce sont celles de la configuration d'impression enregistrée. --pdf écrit un PDF A4 dont l'origine est le coin supérieur gauche du papier. --calibration (sans --bets) imprime le contour de toutes les cases du modèle pour ajuster les marges. Les modèles de l'utilisateur sont des fichiers JSON du dossier «modelos» du programme (docs/slip-model.md); --list-models les liste.</translation>
    </message>
    <message>
        <source>apuestas por boleto</source>
        <translation>grilles par bulletin</translation>
    </message>
    <message>
        <source>dé --pdf FILE o --printer NAME</source>
        <translation>indiquez --pdf FILE ou --printer NAME</translation>
    </message>
    <message>
        <source>escribir un PDF A4</source>
        <translation>écrire un PDF A4</translation>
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
        <source>imprimir en esa cola</source>
        <translation>imprimer dans cette file d'attente</translation>
    </message>
    <message>
        <source>imprimir la página de calibración del modelo</source>
        <translation>imprimer la page d'étalonnage du modèle</translation>
    </message>
    <message>
        <source>imprimir la página resumen del trabajo</source>
        <translation>imprimer la page de résumé du travail</translation>
    </message>
    <message>
        <source>imprimir un fichero de apuestas en boletos, a PDF o a una impresora</source>
        <translation>imprimer un fichier de grilles sur des bulletins, vers un PDF ou une imprimante</translation>
    </message>
    <message>
        <source>las apuestas (con estrellas)</source>
        <translation>les grilles (avec étoiles)</translation>
    </message>
    <message>
        <source>listar los modelos de boleto</source>
        <translation>lister les modèles de bulletin</translation>
    </message>
    <message>
        <source>margen izquierdo en twips (por defecto el guardado)</source>
        <translation>marge gauche en twips (par défaut celle enregistrée)</translation>
    </message>
    <message>
        <source>margen superior en twips (por defecto el guardado)</source>
        <translation>marge supérieure en twips (par défaut celle enregistrée)</translation>
    </message>
    <message>
        <source>modelo de boleto: 820, 830 o uno del usuario (--list-models)</source>
        <translation>modèle de bulletin: 820, 830 ou un modèle de l'utilisateur (--list-models)</translation>
    </message>
    <message>
        <source>no hay ninguna impresora llamada </source>
        <translation>aucune imprimante nommée </translation>
    </message>
    <message>
        <source>nombre del trabajo y del resumen</source>
        <translation>nom du travail et du résumé</translation>
    </message>
    <message>
        <source>sin cabecera</source>
        <translation>sans en-tête</translation>
    </message>
    <message>
        <source>sin estrellas</source>
        <translation>sans étoiles</translation>
    </message>
    <message>
        <source>sin marcas de lectura</source>
        <translation>sans marques de lecture</translation>
    </message>
    <message>
        <source>solo el boleto N</source>
        <translation>seulement le bulletin N</translation>
    </message>
    <message>
        <source>solo los boletos A a B</source>
        <translation>seulement les bulletins A à B</translation>
    </message>
</context>
<context>
    <name>ComandoVersion</name>
    <message>
        <source>Pide al sitio web (--site, o la dirección web guardada por el programa) su fichero xml/kestrovaversion.xml y dice si existe una versión más nueva que la del programa, con las novedades. Sale con 1 cuando la comprobación falla (el motivo en stderr).</source>
        <translation>Demande au site web (--site, ou l'adresse web enregistrée par le programme) son fichier xml/kestrovaversion.xml et indique s'il existe une version plus récente que celle du programme, avec les nouveautés. Sort avec 1 si la vérification échoue (le motif sur stderr).</translation>
    </message>
    <message>
        <source>comprobar si hay una versión más nueva del programa</source>
        <translation>vérifier s'il existe une version plus récente du programme</translation>
    </message>
    <message>
        <source>el sitio web al que preguntar (por defecto la dirección guardada)</source>
        <translation>le site web à interroger (par défaut l'adresse enregistrée)</translation>
    </message>
</context>
<context>
    <name>ComprobarVersion</name>
    <message>
        <source>Consulte más información en </source>
        <translation>Plus d'informations sur </translation>
    </message>
    <message>
        <source>Error de conexión</source>
        <translation>Erreur de connexion</translation>
    </message>
    <message>
        <source>Error de conexión a internet</source>
        <translation>Erreur de connexion à Internet</translation>
    </message>
    <message>
        <source>Existe una nueva versión disponible</source>
        <translation>Une nouvelle version est disponible</translation>
    </message>
    <message>
        <source>No ha sido posible comprobar la versión.</source>
        <translation>Impossible de vérifier la version.</translation>
    </message>
    <message>
        <source>Nueva versión: </source>
        <translation>Nouvelle version: </translation>
    </message>
    <message>
        <source>Usted ya tiene la última versión.
No hay nueva versión disponible.</source>
        <translation>Vous avez déjà la dernière version.
Aucune nouvelle version disponible.</translation>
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
    <name>DesdeFichero</name>
    <message>
        <source>AVISO: El sistema importado tiene apuestas repetidas y estas han sido eliminadas</source>
        <translation>AVERTISSEMENT: Le système importé contient des grilles répétées, qui ont été éliminées</translation>
    </message>
    <message>
        <source>LAS ESTRELLAS SE GENERARAN SECUENCIALMENTE(La combinación importada tiene %1 estrellas diferentes), ¿ DESEA CONTINUAR DE TODAS FORMAS ?</source>
        <translation>LES ÉTOILES SERONT GÉNÉRÉES SÉQUENTIELLEMENT (la combinaison importée contient %1 étoiles différentes). VOULEZ-VOUS CONTINUER QUAND MÊME ?</translation>
    </message>
    <message>
        <source>SOLO SE TRATARAN LOS NUMEROS DE LA COMBINACION AL IMPORTAR, FILTRAR O REDUCIR.</source>
        <translation>SEULS LES NUMÉROS DE LA COMBINAISON SERONT TRAITÉS LORS DE L'IMPORTATION, DU FILTRAGE OU DE LA RÉDUCTION.</translation>
    </message>
    <message>
        <source>TOTAL apuestas repetidas: </source>
        <translation>TOTAL grilles répétées: </translation>
    </message>
</context>
<context>
    <name>DestinosImpresion</name>
    <message>
        <source>Fichero PDF…</source>
        <translation>Fichier PDF…</translation>
    </message>
    <message>
        <source>Ficheros PDF (*.PDF)|*.PDF|</source>
        <translation>Fichiers PDF (*.PDF)|*.PDF|</translation>
    </message>
    <message>
        <source>Guardar Fichero PDF</source>
        <translation>Enregistrer le fichier PDF</translation>
    </message>
    <message>
        <source>boletos</source>
        <translation>bulletins</translation>
    </message>
    <message>
        <source>calibración</source>
        <translation>calibrage</translation>
    </message>
    <message>
        <source>resumen</source>
        <translation>résumé</translation>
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
        <translation>&amp;Retour</translation>
    </message>
</context>
<context>
    <name>DialogosFichero</name>
    <message>
        <source>Abrir Fichero</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Abrir Sistema</source>
        <translation>Ouvrir un système</translation>
    </message>
    <message>
        <source>Abrir una BASE de ZORVANDIA en XML</source>
        <translation>Ouvrir une BASE ZORVANDIA en XML</translation>
    </message>
    <message>
        <source>Fichero BASE (*.XML)|*.XML|Todos los archivos (*.*)|*.*|</source>
        <translation>Fichier BASE (*.XML)|*.XML|Tous les fichiers (*.*)|*.*|</translation>
    </message>
    <message>
        <source>Ficheros de Apuestas (*.TXT)|*.TXT|Ficheros de Apuestas (*.ASC)|*.ASC|Todos los archivos (*.*)|*.*|</source>
        <translation>Fichiers de grilles (*.TXT)|*.TXT|Fichiers de grilles (*.ASC)|*.ASC|Tous les fichiers (*.*)|*.*|</translation>
    </message>
    <message>
        <source>Guardar una BASE de ZORVANDIA en XML</source>
        <translation>Enregistrer une BASE ZORVANDIA en XML</translation>
    </message>
</context>
<context>
    <name>EditorBloquesGrupos</name>
    <message>
        <source>Modificar</source>
        <translation>Modifier</translation>
    </message>
</context>
<context>
    <name>Enlaces</name>
    <message>
        <source>El manual está en:</source>
        <translation>Le manuel se trouve ici :</translation>
    </message>
    <message>
        <source>El sistema no tiene un programa que abra documentos (xdg-open), así que el manual no se puede mostrar.</source>
        <translation>Le système n'a aucun programme pour ouvrir les documents (xdg-open), le manuel ne peut donc pas être affiché.</translation>
    </message>
    <message>
        <source>No hay ningún visor de PDF instalado para abrir el manual.</source>
        <translation>Aucune visionneuse PDF n'est installée pour ouvrir le manuel.</translation>
    </message>
    <message>
        <source>¿Abrir la carpeta que lo contiene?</source>
        <translation>Ouvrir le dossier qui le contient ?</translation>
    </message>
</context>
<context>
    <name>Escrutar</name>
    <message>
        <source>Apuestas : </source>
        <translation>Grilles : </translation>
    </message>
    <message>
        <source>Boletos : </source>
        <translation>Bulletins : </translation>
    </message>
    <message>
        <source>Importe : </source>
        <translation>Mise : </translation>
    </message>
</context>
<context>
    <name>FicherosRecientes</name>
    <message>
        <source>No se encuentra el fichero: </source>
        <translation>Fichier introuvable: </translation>
    </message>
</context>
<context>
    <name>Filtros</name>
    <message>
        <source>ALTOS Y BAJOS</source>
        <translation>HAUTS ET BAS</translation>
    </message>
    <message>
        <source>DECENAS</source>
        <translation>DIZAINES</translation>
    </message>
    <message>
        <source>DISTANCIAS</source>
        <translation>DISTANCES</translation>
    </message>
    <message>
        <source>Filtrando ... Bajos y Altos</source>
        <translation>Filtrage ... Bas et hauts</translation>
    </message>
    <message>
        <source>Filtrando ... Decenas</source>
        <translation>Filtrage ... Dizaines</translation>
    </message>
    <message>
        <source>Filtrando ... Distancias</source>
        <translation>Filtrage ... Distances</translation>
    </message>
    <message>
        <source>Filtrando ... Grupos Relacionados</source>
        <translation>Filtrage ... Groupes liés</translation>
    </message>
    <message>
        <source>Filtrando ... Grupos de Números</source>
        <translation>Filtrage ... Groupes de numéros</translation>
    </message>
    <message>
        <source>Filtrando ... Pares e Impares</source>
        <translation>Filtrage ... Pairs et impairs</translation>
    </message>
    <message>
        <source>Filtrando ... Posiciones</source>
        <translation>Filtrage ... Positions</translation>
    </message>
    <message>
        <source>Filtrando ... Seguidos</source>
        <translation>Filtrage ... Consécutifs</translation>
    </message>
    <message>
        <source>Filtrando ... Sumas</source>
        <translation>Filtrage ... Sommes</translation>
    </message>
    <message>
        <source>Filtrando ... Terminaciones</source>
        <translation>Filtrage ... Finales</translation>
    </message>
    <message>
        <source>GRUPOS DE NUMEROS</source>
        <translation>GROUPES DE NUMÉROS</translation>
    </message>
    <message>
        <source>GRUPOSRELACIONADOS</source>
        <translation>GROUPESLIÉS</translation>
    </message>
    <message>
        <source>PARES E IMPARES</source>
        <translation>PAIRS ET IMPAIRS</translation>
    </message>
    <message>
        <source>POSICIONES</source>
        <translation>POSITIONS</translation>
    </message>
    <message>
        <source>SEGUIDOS</source>
        <translation>CONSÉCUTIFS</translation>
    </message>
    <message>
        <source>SUMAS</source>
        <translation>SOMMES</translation>
    </message>
    <message>
        <source>TERMINACIONES</source>
        <translation>FINALES</translation>
    </message>
</context>
<context>
    <name>GarantiasAcciones</name>
    <message>
        <source>Apuestas</source>
        <translation>Grilles</translation>
    </message>
    <message>
        <source>Con menos de %1 aciertos</source>
        <translation>Avec moins de %1 bons numéros</translation>
    </message>
    <message>
        <source>Guardar en modo ASCII(texto) las apuestas</source>
        <translation>Enregistrer les grilles en mode ASCII (texte)</translation>
    </message>
    <message>
        <source>Porcentajes</source>
        <translation>Pourcentages</translation>
    </message>
    <message>
        <source>Sólo se pueden guardar como apuestas los casos de 5 números ("si 5 Aciertos" o "Todas")</source>
        <translation>Seuls les cas de 5 numéros peuvent être enregistrés comme grilles ("si 5 bons numéros" ou "Toutes")</translation>
    </message>
    <message>
        <source>Todas las apuestas</source>
        <translation>Toutes les grilles</translation>
    </message>
    <message>
        <source>de </source>
        <translation>sur </translation>
    </message>
</context>
<context>
    <name>GarantiasTextos</name>
    <message>
        <source>    de 5          de 4           de 3          de 2          de 1          de 0</source>
        <translation>    de 5          de 4           de 3          de 2          de 1          de 0</translation>
    </message>
    <message>
        <source> Aciertos</source>
        <translation> bons numéros</translation>
    </message>
    <message>
        <source> Apuestas)</source>
        <translation> grilles)</translation>
    </message>
    <message>
        <source>&amp;Calcular</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>Apuestas</source>
        <translation>Grilles</translation>
    </message>
    <message>
        <source>Apuestas actuales : </source>
        <translation>Grilles actuelles : </translation>
    </message>
    <message>
        <source>Calculando garantías y porcentajes ...</source>
        <translation>Calcul des garanties et des pourcentages ...</translation>
    </message>
    <message>
        <source>Cálculo de Garantías y de Porcentajes sólo sobre Números</source>
        <translation>Calcul des garanties et des pourcentages sur les numéros seulement</translation>
    </message>
    <message>
        <source>Detener el proceso</source>
        <translation>Arrêter le traitement</translation>
    </message>
    <message>
        <source>Garantías sobre el SISTEMA CONDICIONADO</source>
        <translation>Garanties sur le SYSTÈME FILTRÉ</translation>
    </message>
    <message>
        <source>Garantías sobre el SISTEMA IMPORTADO</source>
        <translation>Garanties sur le SYSTÈME IMPORTÉ</translation>
    </message>
    <message>
        <source>Garantías sobre el SISTEMA TOTAL</source>
        <translation>Garanties sur le SYSTÈME TOTAL</translation>
    </message>
    <message>
        <source>Guardar en modo ASCII(texto) las apuestas</source>
        <translation>Enregistrer les grilles en mode ASCII (texte)</translation>
    </message>
    <message>
        <source>Información para copiar y pegar en otro lugar</source>
        <translation>Informations à copier et coller ailleurs</translation>
    </message>
    <message>
        <source>Porcentajes</source>
        <translation>Pourcentages</translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Ver informe de garantías en el Bloc de Notas</source>
        <translation>Voir le rapport des garanties dans le Bloc-notes</translation>
    </message>
    <message>
        <source>si </source>
        <translation>si </translation>
    </message>
</context>
<context>
    <name>GarantiasVista</name>
    <message>
        <source> de </source>
        <translation> sur </translation>
    </message>
    <message>
        <source> si </source>
        <translation> si </translation>
    </message>
    <message>
        <source>Proceso de cálculo de porcentajes/garantías detenido</source>
        <translation>Calcul des pourcentages/garanties arrêté</translation>
    </message>
</context>
<context>
    <name>Generador</name>
    <message>
        <source> Apuestas</source>
        <translation> grilles</translation>
    </message>
    <message>
        <source> Números</source>
        <translation> numéros</translation>
    </message>
</context>
<context>
    <name>GeneradorEnvio</name>
    <message>
        <source>Guardar Fichero</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>no se puede crear la carpeta del programa</source>
        <translation>impossible de créer le dossier du programme</translation>
    </message>
</context>
<context>
    <name>GuardarApuestas</name>
    <message>
        <source>Guardar las apuestas en Modo ASCII</source>
        <translation>Enregistrer les grilles en mode ASCII</translation>
    </message>
</context>
<context>
    <name>Historial</name>
    <message>
        <source> sorteo)</source>
        <translation> tirage)</translation>
    </message>
    <message>
        <source> sorteos)</source>
        <translation> tirages)</translation>
    </message>
    <message>
        <source>Apuestas premiadas en todos los sorteos :</source>
        <translation>Grilles gagnantes sur tous les tirages :</translation>
    </message>
    <message>
        <source>Mejor premio : </source>
        <translation>Meilleur gain : </translation>
    </message>
    <message>
        <source>Sorteos : </source>
        <translation>Tirages : </translation>
    </message>
    <message>
        <source>Sorteos con premio : </source>
        <translation>Tirages avec gain : </translation>
    </message>
    <message>
        <source>ninguno</source>
        <translation>aucun</translation>
    </message>
</context>
<context>
    <name>HistorialFilas</name>
    <message>
        <source>Combinación</source>
        <translation>Combinaison</translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Ficheros CSV (*.CSV)|*.CSV|</source>
        <translation>Fichiers CSV (*.CSV)|*.CSV|</translation>
    </message>
    <message>
        <source>Guardar Fichero CSV</source>
        <translation>Enregistrer le fichier CSV</translation>
    </message>
    <message>
        <source>Mejor premio</source>
        <translation>Meilleur gain</translation>
    </message>
    <message>
        <source>Premios</source>
        <translation>Gains</translation>
    </message>
    <message>
        <source>sin premio</source>
        <translation>sans gain</translation>
    </message>
</context>
<context>
    <name>HistorialSorteos</name>
    <message>
        <source>el fichero no tiene ningún sorteo</source>
        <translation>le fichier ne contient aucun tirage</translation>
    </message>
    <message>
        <source>línea </source>
        <translation>ligne </translation>
    </message>
    <message>
        <source>no se puede leer el fichero </source>
        <translation>impossible de lire le fichier </translation>
    </message>
    <message>
        <source>se esperan 8 campos (fecha, 5 números, 2 estrellas) y hay </source>
        <translation>8 champs attendus (date, 5 numéros, 2 étoiles) et il y en a </translation>
    </message>
</context>
<context>
    <name>ImportarASCII</name>
    <message>
        <source>Apuesta con menos de 5 números (Apuesta </source>
        <translation>Grille de moins de 5 numéros (Grille </translation>
    </message>
    <message>
        <source>Apuesta con menos de 7 números (Apuesta </source>
        <translation>Grille de moins de 7 numéros (Grille </translation>
    </message>
    <message>
        <source>Apuestas con estrellas fuera del intervalo 1-%1 (Apuesta </source>
        <translation>Grilles avec des étoiles hors de l'intervalle 1-%1 (Grille </translation>
    </message>
    <message>
        <source>Apuestas con números fuera del intervalo 1-50 (Apuesta </source>
        <translation>Grilles avec des numéros hors de l'intervalle 1-50 (Grille </translation>
    </message>
    <message>
        <source>Apuestas con números no en orden ascendente (Apuesta </source>
        <translation>Grilles avec des numéros non triés par ordre croissant (Grille </translation>
    </message>
    <message>
        <source>no se puede leer el fichero </source>
        <translation>impossible de lire le fichier </translation>
    </message>
    <message>
        <source>valor no numérico '%1' en la apuesta %2</source>
        <translation>valeur non numérique '%1' dans la grille %2</translation>
    </message>
</context>
<context>
    <name>InformeEliminadas</name>
    <message>
        <source>1.BAJOS Y ALTOS: </source>
        <translation>1.BAS ET HAUTS: </translation>
    </message>
    <message>
        <source>10.POSICIONES: </source>
        <translation>10.POSITIONS: </translation>
    </message>
    <message>
        <source>2.DECENAS: </source>
        <translation>2.DIZAINES: </translation>
    </message>
    <message>
        <source>3.DISTANCIAS: </source>
        <translation>3.DISTANCES: </translation>
    </message>
    <message>
        <source>4.GRUPOS DE NUMEROS: </source>
        <translation>4.GROUPES DE NUMÉROS: </translation>
    </message>
    <message>
        <source>5.PARES E IMPARES: </source>
        <translation>5.PAIRS ET IMPAIRS: </translation>
    </message>
    <message>
        <source>6.SEGUIDOS: </source>
        <translation>6.CONSÉCUTIFS: </translation>
    </message>
    <message>
        <source>7.SUMAS: </source>
        <translation>7.SOMMES: </translation>
    </message>
    <message>
        <source>8.TERMINACIONES: </source>
        <translation>8.FINALES: </translation>
    </message>
    <message>
        <source>9.GRUPOS RELACIONADOS: </source>
        <translation>9.GROUPES LIÉS: </translation>
    </message>
    <message>
        <source>Eliminadas por cada Filtro Activo:</source>
        <translation>Éliminées par chaque filtre actif:</translation>
    </message>
    <message>
        <source>TOTAL Apuestas Condicionadas: </source>
        <translation>TOTAL grilles filtrées: </translation>
    </message>
    <message>
        <source>TOTAL Apuestas Eliminadas: </source>
        <translation>TOTAL grilles éliminées: </translation>
    </message>
    <message>
        <source>TOTAL Apuestas Iniciales: </source>
        <translation>TOTAL grilles initiales: </translation>
    </message>
    <message>
        <source>TOTAL Apuestas en Reducción: </source>
        <translation>TOTAL grilles en réduction: </translation>
    </message>
</context>
<context>
    <name>InformeImpreso</name>
    <message>
        <source>página %1 de %2</source>
        <translation>page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>InformeResumen</name>
    <message>
        <source>Base desde Fichero : </source>
        <translation>Base depuis fichier : </translation>
    </message>
    <message>
        <source>COMBINACION</source>
        <translation>COMBINAISON</translation>
    </message>
    <message>
        <source>ESTRELLAS:</source>
        <translation>ÉTOILES:</translation>
    </message>
    <message>
        <source>FILTROS</source>
        <translation>FILTRES</translation>
    </message>
    <message>
        <source>Importe            : </source>
        <translation>Mise               : </translation>
    </message>
    <message>
        <source>NUMEROS:</source>
        <translation>NUMÉROS:</translation>
    </message>
    <message>
        <source>Nombre combinación : </source>
        <translation>Nom combinaison    : </translation>
    </message>
    <message>
        <source>Nº de Apuestas     : </source>
        <translation>Nb de grilles      : </translation>
    </message>
    <message>
        <source>Programa           : ZORVAN </source>
        <translation>Programme          : ZORVAN </translation>
    </message>
    <message>
        <source>RESUMEN</source>
        <translation>RÉSUMÉ</translation>
    </message>
</context>
<context>
    <name>InformesDetallados</name>
    <message>
        <source>Apuestas ..... : </source>
        <translation>Grilles ...... : </translation>
    </message>
    <message>
        <source>Combinación ganadora: </source>
        <translation>Combinaison gagnante: </translation>
    </message>
    <message>
        <source>Condicionadas  : </source>
        <translation>Filtrées ..... : </translation>
    </message>
    <message>
        <source>Estrellas .... : </source>
        <translation>Étoiles ...... : </translation>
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
        <translation>RAPPORT DES GRILLES</translation>
    </message>
    <message>
        <source>INFORME DEL ESCRUTINIO</source>
        <translation>RAPPORT DE VÉRIFICATION</translation>
    </message>
    <message>
        <source>Iniciales .... : </source>
        <translation>Initiales .... : </translation>
    </message>
    <message>
        <source>Números ...... : </source>
        <translation>Numéros ...... : </translation>
    </message>
    <message>
        <source>Precio ....... : </source>
        <translation>Prix ......... : </translation>
    </message>
    <message>
        <source>Reducidas .... : </source>
        <translation>Réduites ..... : </translation>
    </message>
    <message>
        <source>cat. </source>
        <translation>rang </translation>
    </message>
</context>
<context>
    <name>LecturaBase</name>
    <message>
        <source>COMBINACION GANADORA</source>
        <translation>COMBINAISON GAGNANTE</translation>
    </message>
    <message>
        <source>ESTRELLAS MAYORES DE %1</source>
        <translation>ÉTOILES SUPÉRIEURES À %1</translation>
    </message>
    <message>
        <source>FICHERO</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>NUMEROS</source>
        <translation>NUMÉROS</translation>
    </message>
    <message>
        <source>REDUCCION</source>
        <translation>RÉDUCTION</translation>
    </message>
    <message>
        <source>más de 7 valores</source>
        <translation>plus de 7 valeurs</translation>
    </message>
</context>
<context>
    <name>LecturaFiltros</name>
    <message>
        <source>más de 4 subgrupos en el grupo %1</source>
        <translation>plus de 4 sous-groupes dans le groupe %1</translation>
    </message>
</context>
<context>
    <name>LecturaPlantilla</name>
    <message>
        <source>Modelo de boleto «%1»: %2</source>
        <translation>Modèle de bulletin «%1»: %2</translation>
    </message>
    <message>
        <source>campo desconocido «%1»</source>
        <translation>champ inconnu «%1»</translation>
    </message>
    <message>
        <source>campo repetido «%1»</source>
        <translation>champ répété «%1»</translation>
    </message>
    <message>
        <source>el documento debe ser un objeto</source>
        <translation>le document doit être un objet</translation>
    </message>
    <message>
        <source>falta el campo «%1»</source>
        <translation>champ «%1» manquant</translation>
    </message>
    <message>
        <source>no es JSON válido (%1 en el byte %2)</source>
        <translation>ce n'est pas du JSON valide (%1 à l'octet %2)</translation>
    </message>
    <message>
        <source>no se puede leer (</source>
        <translation>lecture impossible (</translation>
    </message>
    <message>
        <source>ocupa más de 64 KiB</source>
        <translation>dépasse 64 KiB</translation>
    </message>
    <message>
        <source>«%1» debe ser un color #RRGGBB</source>
        <translation>«%1» doit être une couleur #RRGGBB</translation>
    </message>
    <message>
        <source>«%1» debe ser un número entero de %2 a %3</source>
        <translation>«%1» doit être un nombre entier de %2 à %3</translation>
    </message>
    <message>
        <source>«%1» debe ser un objeto</source>
        <translation>«%1» doit être un objet</translation>
    </message>
    <message>
        <source>«%1» debe ser un texto de 1 a %2 caracteres, sin caracteres de control</source>
        <translation>«%1» doit être un texte de 1 à %2 caractères, sans caractères de contrôle</translation>
    </message>
    <message>
        <source>«%1» debe ser una lista de %2 a %3 elementos</source>
        <translation>«%1» doit être une liste de %2 à %3 éléments</translation>
    </message>
    <message>
        <source>«%1» debe tener «down» o «across», solo uno</source>
        <translation>«%1» doit avoir «down» ou «across», un seul des deux</translation>
    </message>
    <message>
        <source>«%1» se sale del boleto</source>
        <translation>«%1» dépasse du bulletin</translation>
    </message>
    <message>
        <source>«format» debe ser "%1"</source>
        <translation>«format» doit être "%1"</translation>
    </message>
</context>
<context>
    <name>LineasFichero</name>
    <message>
        <source>el fichero ha cambiado mientras se leía</source>
        <translation>le fichier a changé pendant sa lecture</translation>
    </message>
    <message>
        <source>error al leer el fichero</source>
        <translation>erreur de lecture du fichier</translation>
    </message>
    <message>
        <source>línea demasiado larga</source>
        <translation>ligne trop longue</translation>
    </message>
</context>
<context>
    <name>LogicaForm1</name>
    <message>
        <source>El juego de %1 estrellas se usará al abrir de nuevo el programa.</source>
        <translation>Le jeu à %1 étoiles sera utilisé au prochain démarrage du programme.</translation>
    </message>
</context>
<context>
    <name>LogicaImprimir</name>
    <message>
        <source> Apuestas</source>
        <translation> grilles</translation>
    </message>
</context>
<context>
    <name>Mensajes</name>
    <message>
        <source> : Debe rellenar al menos un acierto</source>
        <translation> : Vous devez cocher au moins un bon numéro</translation>
    </message>
    <message>
        <source> : No ha marcado ningún número y hay aciertos seleccionados</source>
        <translation> : Aucun numéro n'est coché alors que des bons numéros sont sélectionnés</translation>
    </message>
    <message>
        <source> APUESTAS</source>
        <translation> GRILLES</translation>
    </message>
    <message>
        <source> apuestas)</source>
        <translation> grilles)</translation>
    </message>
    <message>
        <source>AVISO : La Base fue importada desde el fichero en ASCII:</source>
        <translation>AVERTISSEMENT : La base a été importée depuis le fichier ASCII:</translation>
    </message>
    <message>
        <source>AVISO: DEBE SELECCIONAR MINIMO 2 ESTRELLAS</source>
        <translation>AVERTISSEMENT: VOUS DEVEZ SÉLECTIONNER AU MOINS 2 ÉTOILES</translation>
    </message>
    <message>
        <source>AVISO: DEBE SELECCIONAR MINIMO 5 NUMEROS</source>
        <translation>AVERTISSEMENT: VOUS DEVEZ SÉLECTIONNER AU MOINS 5 NUMÉROS</translation>
    </message>
    <message>
        <source>AVISO: ES OBLIGATORIO SELECCIONAR SOLO 2 ESTRELLAS</source>
        <translation>AVERTISSEMENT: IL FAUT SÉLECTIONNER EXACTEMENT 2 ÉTOILES</translation>
    </message>
    <message>
        <source>AVISO: HAY QUE SELECCIONAR 5 NUMEROS Y 2 ESTRELLAS PARA ESCRUTAR</source>
        <translation>AVERTISSEMENT: IL FAUT SÉLECTIONNER 5 NUMÉROS ET 2 ÉTOILES POUR VÉRIFIER</translation>
    </message>
    <message>
        <source>AVISO: Se han detectado valores distintos de (01,02,...,50) al importar algunas apuestas, </source>
        <translation>AVERTISSEMENT: Des valeurs autres que (01,02,...,50) ont été détectées lors de l'importation de certaines grilles, </translation>
    </message>
    <message>
        <source>AVISO: Se han importado 0 apuestas.</source>
        <translation>AVERTISSEMENT: 0 grille importée.</translation>
    </message>
    <message>
        <source>AVISO: tiene que marcar 2 estrellas</source>
        <translation>AVERTISSEMENT: vous devez cocher 2 étoiles</translation>
    </message>
    <message>
        <source>AVISO: tiene que marcar 5 números</source>
        <translation>AVERTISSEMENT: vous devez cocher 5 numéros</translation>
    </message>
    <message>
        <source>Analizando ...</source>
        <translation>Analyse en cours ...</translation>
    </message>
    <message>
        <source>Debe importarlo de nuevo con la opción 'Desde fichero' si quiere que su Combinación parta de dicho fichero.</source>
        <translation>Vous devez l'importer de nouveau avec l'option 'Depuis un fichier' si vous voulez que votre combinaison parte de ce fichier.</translation>
    </message>
    <message>
        <source>EL FICHERO YA EXISTE, ¿ DESEA SOBREESCRIBIRLO ?</source>
        <translation>LE FICHIER EXISTE DÉJÀ, VOULEZ-VOUS LE REMPLACER ?</translation>
    </message>
    <message>
        <source>ERROR AL ABRIR EL FICHERO</source>
        <translation>ERREUR LORS DE L'OUVERTURE DU FICHIER</translation>
    </message>
    <message>
        <source>ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS</source>
        <translation>ERREUR LORS DE LA CRÉATION DU FICHIER DANS LE BLOC-NOTES</translation>
    </message>
    <message>
        <source>ERROR AL GUARDAR EL FICHERO</source>
        <translation>ERREUR LORS DE L'ENREGISTREMENT DU FICHIER</translation>
    </message>
    <message>
        <source>ERROR AL GUARDAR EL FICHERO CON LA REDUCCION</source>
        <translation>ERREUR LORS DE L'ENREGISTREMENT DU FICHIER DE LA RÉDUCTION</translation>
    </message>
    <message>
        <source>ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO</source>
        <translation>ERREUR LORS DE L'IMPORTATION DU FICHIER, FICHIER NON IMPORTÉ</translation>
    </message>
    <message>
        <source>ERROR en GRUPO</source>
        <translation>ERREUR dans le GROUPE</translation>
    </message>
    <message>
        <source>ERROR: Algún número DESTINO(en rojo) no tiene asignado número ORIGEN (Rellene los Combos)</source>
        <translation>ERREUR: Un numéro DESTINATION(en rouge) n'a pas de numéro ORIGINE attribué (Remplissez les listes)</translation>
    </message>
    <message>
        <source>ERROR: Cantidad de estrellas seleccionadas del sistema DESTINO(en rojo) distinto del sistema ORIGEN</source>
        <translation>ERREUR: Le nombre d'étoiles sélectionnées du système DESTINATION(en rouge) diffère de celui du système ORIGINE</translation>
    </message>
    <message>
        <source>ERROR: Cantidad de números seleccionados del sistema DESTINO(en rojo) distinto del sistema ORIGEN</source>
        <translation>ERREUR: Le nombre de numéros sélectionnés du système DESTINATION(en rouge) diffère de celui du système ORIGINE</translation>
    </message>
    <message>
        <source>ERROR: DEBE COMPLETAR LOS CAMPOS INTERVALO DE BOLETOS</source>
        <translation>ERREUR: VOUS DEVEZ REMPLIR LES CHAMPS DE L'INTERVALLE DE BULLETINS</translation>
    </message>
    <message>
        <source>ERROR: EL INTERVALO DE BOLETOS DEBE ESTAR ENTRE 1 y </source>
        <translation>ERREUR: L'INTERVALLE DE BULLETINS DOIT ÊTRE COMPRIS ENTRE 1 ET </translation>
    </message>
    <message>
        <source>ERROR: EL NUMERO DE BOLETO DEBE ESTAR ENTRE 1 y </source>
        <translation>ERREUR: LE NUMÉRO DE BULLETIN DOIT ÊTRE COMPRIS ENTRE 1 ET </translation>
    </message>
    <message>
        <source>ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MAYOR QUE 0</source>
        <translation>ERREUR: LE NB DE GRILLES À GÉNÉRER DOIT ÊTRE SUPÉRIEUR À 0</translation>
    </message>
    <message>
        <source>ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MENOR O IGUAL QUE EL Nº DE APUESTAS DEL SISTEMA TOTAL (tiene </source>
        <translation>ERREUR: LE NB DE GRILLES À GÉNÉRER DOIT ÊTRE INFÉRIEUR OU ÉGAL AU NB DE GRILLES DU SYSTÈME TOTAL (il contient </translation>
    </message>
    <message>
        <source>ERROR: Esa estrella del sistema ORIGEN ya esta seleccionada</source>
        <translation>ERREUR: Cette étoile du système ORIGINE est déjà sélectionnée</translation>
    </message>
    <message>
        <source>ERROR: Ese número del sistema ORIGEN ya esta seleccionado</source>
        <translation>ERREUR: Ce numéro du système ORIGINE est déjà sélectionné</translation>
    </message>
    <message>
        <source>ERROR: FICHERO DE AYUDA(ayudaZORVANDIA.pdf) NO ENCONTRADO O ERRONEO</source>
        <translation>ERREUR: FICHIER D'AIDE(ayudaZORVANDIA.pdf) INTROUVABLE OU ENDOMMAGÉ</translation>
    </message>
    <message>
        <source>ERROR: HAY MAS DE 2 ESTRELLAS SELECCIONADAS</source>
        <translation>ERREUR: PLUS DE 2 ÉTOILES SONT SÉLECTIONNÉES</translation>
    </message>
    <message>
        <source>ERROR: Hay 0 apuestas importadas</source>
        <translation>ERREUR: 0 grille importée</translation>
    </message>
    <message>
        <source>ERROR: La distancia máxima debe ser mayor que la mínima</source>
        <translation>ERREUR: La distance maximale doit être supérieure à la minimale</translation>
    </message>
    <message>
        <source>ERROR: La suma máxima debe ser menor que 240</source>
        <translation>ERREUR: La somme maximale doit être inférieure à 240</translation>
    </message>
    <message>
        <source>ERROR: La suma mínima debe ser mayor que 15</source>
        <translation>ERREUR: La somme minimale doit être supérieure à 15</translation>
    </message>
    <message>
        <source>ERROR: La suma mínima no puede ser mayor que la suma máxima</source>
        <translation>ERREUR: La somme minimale ne peut pas être supérieure à la somme maximale</translation>
    </message>
    <message>
        <source>ERROR: NO ESTA CARGADO EL SISTEMA 1</source>
        <translation>ERREUR: LE SYSTÈME 1 N'EST PAS CHARGÉ</translation>
    </message>
    <message>
        <source>ERROR: NO ESTA CARGADO EL SISTEMA 2</source>
        <translation>ERREUR: LE SYSTÈME 2 N'EST PAS CHARGÉ</translation>
    </message>
    <message>
        <source>ERROR: NO HAY NINGUN SISTEMA GENERADO PARA GUARDARLO</source>
        <translation>ERREUR: AUCUN SYSTÈME GÉNÉRÉ À ENREGISTRER</translation>
    </message>
    <message>
        <source>ERROR: NO HAY SIGUIENTE BOLETO</source>
        <translation>ERREUR: IL N'Y A PAS DE BULLETIN SUIVANT</translation>
    </message>
    <message>
        <source>ERROR: NO SE HA ENCONTRADO LA IMAGEN EN LA RUTA ESPECIFICADA</source>
        <translation>ERREUR: IMAGE INTROUVABLE DANS LE CHEMIN INDIQUÉ</translation>
    </message>
    <message>
        <source>ERROR: NO SE HAN CALCULADO LAS GARANTIAS NI LOS PORCENTAJES</source>
        <translation>ERREUR: LES GARANTIES ET LES POURCENTAGES N'ONT PAS ÉTÉ CALCULÉS</translation>
    </message>
    <message>
        <source>ERROR: NO SE PUEDE GUARDAR, EL SISTEMA RESULTANTE TIENE 0 APUESTAS</source>
        <translation>ERREUR: ENREGISTREMENT IMPOSSIBLE, LE SYSTÈME RÉSULTANT A 0 GRILLE</translation>
    </message>
    <message>
        <source>ERROR: No hay apuestas generadas</source>
        <translation>ERREUR: Aucune grille générée</translation>
    </message>
    <message>
        <source>ERROR: No se permiten valores nulos</source>
        <translation>ERREUR: Les valeurs nulles ne sont pas autorisées</translation>
    </message>
    <message>
        <source>ERROR: SE HA PRODUCIDO UN ERROR AL IMPRIMIR</source>
        <translation>ERREUR: UNE ERREUR S'EST PRODUITE LORS DE L'IMPRESSION</translation>
    </message>
    <message>
        <source>ERROR: Se han generado 0 apuestas después de condicionar, cambie las condiciones</source>
        <translation>ERREUR: 0 grille générée après le filtrage, modifiez les conditions</translation>
    </message>
    <message>
        <source>ERROR: Si activa Distancias Ordenadas, la diferencia de las distancias debe estar en orden ascendente</source>
        <translation>ERREUR: Si vous activez Distances ordonnées, la différence des distances doit être en ordre croissant</translation>
    </message>
    <message>
        <source>ERROR: Si activa un intervalo, es obligatorio poner valores &gt; 0 en todos los demás intervalos de distancias</source>
        <translation>ERREUR: Si vous activez un intervalle, il faut mettre des valeurs &gt; 0 dans tous les autres intervalles de distances</translation>
    </message>
    <message>
        <source>ERROR: TIENE QUE SELECCIONAR 0 ESTRELLAS</source>
        <translation>ERREUR: VOUS DEVEZ SÉLECTIONNER 0 ÉTOILE</translation>
    </message>
    <message>
        <source>ERROR: TIENE QUE SELECCIONAR MINIMO 2 ESTRELLAS</source>
        <translation>ERREUR: VOUS DEVEZ SÉLECTIONNER AU MOINS 2 ÉTOILES</translation>
    </message>
    <message>
        <source>ERROR: algún valor de distancia máxima esta en blanco</source>
        <translation>ERREUR: une valeur de distance maximale est vide</translation>
    </message>
    <message>
        <source>ERROR: algún valor de distancia mínima esta en blanco</source>
        <translation>ERREUR: une valeur de distance minimale est vide</translation>
    </message>
    <message>
        <source>ERROR: el valor de la suma de terminaciones máxima esta en blanco</source>
        <translation>ERREUR: la valeur de la somme des finales maximale est vide</translation>
    </message>
    <message>
        <source>ERROR: el valor de la suma de terminaciones mínima esta en blanco</source>
        <translation>ERREUR: la valeur de la somme des finales minimale est vide</translation>
    </message>
    <message>
        <source>ERROR: la suma de terminaciones máxima debe ser mayor que la mínima</source>
        <translation>ERREUR: la somme des finales maximale doit être supérieure à la minimale</translation>
    </message>
    <message>
        <source>ERRORES detectados al abrir la BASE:</source>
        <translation>ERREURS détectées à l'ouverture de la BASE:</translation>
    </message>
    <message>
        <source>El fichero ha de estar en formato: 01020304050607 o 0102030405*0607 o 01,02,03,04,05+06,07 o 01 02 03 04 05 06 07</source>
        <translation>Le fichier doit être au format: 01020304050607 ou 0102030405*0607 ou 01,02,03,04,05+06,07 ou 01 02 03 04 05 06 07</translation>
    </message>
    <message>
        <source>HAY UN FICHERO IMPORTADO Y SE BORRARA, ¿ DESEA CONTINUAR DE TODAS FORMAS ?</source>
        <translation>UN FICHIER IMPORTÉ EXISTE ET SERA EFFACÉ, VOULEZ-VOUS CONTINUER QUAND MÊME ?</translation>
    </message>
    <message>
        <source>INTRODUZCA UN NOMBRE DE FICHERO</source>
        <translation>SAISISSEZ UN NOM DE FICHIER</translation>
    </message>
    <message>
        <source>NO EXISTE NINGUN FICHERO CON ESE NOMBRE</source>
        <translation>AUCUN FICHIER NE PORTE CE NOM</translation>
    </message>
    <message>
        <source>NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA CONTINUAR DE TODAS FORMAS ?</source>
        <translation>LA COMBINAISON ACTUELLE N'A PAS ÉTÉ ENREGISTRÉE EN XML, VOULEZ-VOUS CONTINUER QUAND MÊME ?</translation>
    </message>
    <message>
        <source>NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA INICIALIZARLA DE TODAS FORMAS ?</source>
        <translation>LA COMBINAISON ACTUELLE N'A PAS ÉTÉ ENREGISTRÉE EN XML, VOULEZ-VOUS LA RÉINITIALISER QUAND MÊME ?</translation>
    </message>
    <message>
        <source>NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA SALIR DE TODAS FORMAS ?</source>
        <translation>LA COMBINAISON ACTUELLE N'A PAS ÉTÉ ENREGISTRÉE EN XML, VOULEZ-VOUS QUITTER QUAND MÊME ?</translation>
    </message>
    <message>
        <source>No puede haber más condiciones que subgrupos activados</source>
        <translation>Il ne peut pas y avoir plus de conditions que de sous-groupes activés</translation>
    </message>
    <message>
        <source>SOLO SE PUEDEN IMPORTAR </source>
        <translation>IMPORTATION LIMITÉE À </translation>
    </message>
    <message>
        <source>Se han generado más de 3.000.000 de apuestas, ¿ desea continuar ?</source>
        <translation>Plus de 3.000.000 de grilles ont été générées, voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Si activa un subgrupo, debe de haber al menos una condición marcada</source>
        <translation>Si vous activez un sous-groupe, au moins une condition doit être cochée</translation>
    </message>
    <message>
        <source>dichos caracteres han sido sustituidos por el 01.</source>
        <translation>ces caractères ont été remplacés par 01.</translation>
    </message>
    <message>
        <source>estrella fuera de 1..%1: </source>
        <translation>étoile hors de 1..%1: </translation>
    </message>
    <message>
        <source>estrella repetida: </source>
        <translation>étoile répétée: </translation>
    </message>
    <message>
        <source>número fuera de 1..%1: </source>
        <translation>numéro hors de 1..%1: </translation>
    </message>
    <message>
        <source>número repetido: </source>
        <translation>numéro répété: </translation>
    </message>
    <message>
        <source>¿ IMPRIMIR TODOS LOS BOLETOS ?</source>
        <translation>IMPRIMER TOUS LES BULLETINS ?</translation>
    </message>
</context>
<context>
    <name>ModelosUsuario</name>
    <message>
        <source>Hay más de %1 modelos de boleto en «%2»; el resto no se lee.</source>
        <translation>Il y a plus de %1 modèles de bulletin dans «%2»; les autres ne sont pas lus.</translation>
    </message>
    <message>
        <source>el nombre debe ser de 1 a 32 letras, cifras, «-» o «_» y no el de un modelo incorporado (820, 830)</source>
        <translation>le nom doit compter de 1 à 32 lettres, chiffres, «-» ou «_» et ne pas être celui d'un modèle intégré (820, 830)</translation>
    </message>
    <message>
        <source>no hay ningún modelo de boleto llamado %1</source>
        <translation>aucun modèle de bulletin nommé %1</translation>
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
        <source>escribir las apuestas ahí en vez de en stdout</source>
        <translation>écrire les grilles à cet endroit au lieu de stdout</translation>
    </message>
    <message>
        <source>esta ayuda</source>
        <translation>cette aide</translation>
    </message>
    <message>
        <source>estrellas del juego (por defecto las del programa, si no 11)</source>
        <translation>étoiles du jeu (par défaut celles du programme, sinon 11)</translation>
    </message>
    <message>
        <source>hilos de trabajo: 0 todos los núcleos, 1 uno solo</source>
        <translation>fils d'exécution: 0 tous les cœurs, 1 un seul</translation>
    </message>
    <message>
        <source>idioma de los textos (por defecto el del programa, si no es)</source>
        <translation>langue des textes (par défaut celle du programme, sinon es)</translation>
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
        <source>sin línea de progreso</source>
        <translation>sans ligne de progression</translation>
    </message>
    <message>
        <source>un objeto JSON en stdout (también los fallos)</source>
        <translation>un objet JSON sur stdout (erreurs comprises)</translation>
    </message>
    <message>
        <source>valor no válido: </source>
        <translation>valeur non valide: </translation>
    </message>
</context>
<context>
    <name>PanelHistorial</name>
    <message>
        <source>Apuestas premiadas por sorteo</source>
        <translation>Grilles gagnantes par tirage</translation>
    </message>
    <message>
        <source>Guarda la tabla de sorteos en un fichero CSV</source>
        <translation>Enregistre le tableau des tirages dans un fichier CSV</translation>
    </message>
    <message>
        <source>Guardar &amp;CSV</source>
        <translation>Enregistrer &amp;CSV</translation>
    </message>
</context>
<context>
    <name>PlantillaBoleto</name>
    <message>
        <source>La apuesta %1 tiene el número %2 y el modelo de boleto %3 no tiene casilla para él.</source>
        <translation>La grille %1 contient le numéro %2 et le modèle de bulletin %3 n'a pas de case pour lui.</translation>
    </message>
    <message>
        <source>La apuesta %1 tiene la estrella %2 y el modelo de boleto %3 no tiene casilla para ella.</source>
        <translation>La grille %1 contient l'étoile %2 et le modèle de bulletin %3 n'a pas de case pour elle.</translation>
    </message>
</context>
<context>
    <name>Recuentos</name>
    <message>
        <source> Estrellas</source>
        <translation> étoiles</translation>
    </message>
    <message>
        <source> Números y </source>
        <translation> numéros et </translation>
    </message>
</context>
<context>
    <name>RegistroErroresXML</name>
    <message>
        <source>%1 fuera del intervalo %2..%3</source>
        <translation>%1 hors de l'intervalle %2..%3</translation>
    </message>
    <message>
        <source>'%1' no es un número entero</source>
        <translation>'%1' n'est pas un nombre entier</translation>
    </message>
    <message>
        <source>falta el atributo '%1' en &lt;%2&gt;</source>
        <translation>attribut '%1' manquant dans &lt;%2&gt;</translation>
    </message>
    <message>
        <source>más de 7 valores en '%1'</source>
        <translation>plus de 7 valeurs dans '%1'</translation>
    </message>
</context>
<context>
    <name>SeccionesFiltrosInforme</name>
    <message>
        <source>Aciertos en algún Subgrupo: </source>
        <translation>Bons numéros dans un sous-groupe: </translation>
    </message>
    <message>
        <source>GRUPO </source>
        <translation>GROUPE </translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Números en Subgrupo </source>
        <translation>Numéros du sous-groupe </translation>
    </message>
    <message>
        <source>Si</source>
        <translation>Oui</translation>
    </message>
</context>
<context>
    <name>SeguimientoProceso</name>
    <message>
        <source>de %1 a %2 apuestas en %3</source>
        <translation>de %1 à %2 grilles en %3</translation>
    </message>
</context>
<context>
    <name>SistemasPropios</name>
    <message>
        <source>ERROR: %1 estrellas destino y el sistema origen usa %2</source>
        <translation>ERREUR: %1 étoiles de destination et le système d'origine en utilise %2</translation>
    </message>
    <message>
        <source>ERROR: %1 números destino y el sistema origen usa %2</source>
        <translation>ERREUR: %1 numéros de destination et le système d'origine en utilise %2</translation>
    </message>
    <message>
        <source>El sistema origen usa %1 números y hay %2 números destino: %3 no irán en ninguna apuesta. La garantía se mantiene si el sistema es para %2 números. ¿Traducirlo así?</source>
        <translation>Le système d'origine utilise %1 numéros et il y a %2 numéros de destination : %3 ne figureront dans aucune grille. La garantie est maintenue si le système est prévu pour %2 numéros. Le traduire ainsi ?</translation>
    </message>
</context>
<context>
    <name>SistemasPropiosBiblioteca</name>
    <message>
        <source>%1 números · garantía %2 · %3 apuestas</source>
        <translation>%1 numéros · garantie %2 · %3 grilles</translation>
    </message>
</context>
<context>
    <name>SistemasPropiosSesion</name>
    <message>
        <source>Guardar las apuestas finales</source>
        <translation>Enregistrer les grilles finales</translation>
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
        <translation>s'écrit désormais %1 %2</translation>
    </message>
    <message>
        <source>apuntar a K apuestas en vez de un porcentaje</source>
        <translation>viser K grilles au lieu d'un pourcentage</translation>
    </message>
    <message>
        <source>con --optimize: S cuenta segundos de CPU de cada cadena, no de reloj (el mismo trabajo en una máquina ocupada)</source>
        <translation>avec --optimize: S compte les secondes CPU de chaque chaîne, pas celles de l'horloge (le même travail sur une machine chargée)</translation>
    </message>
    <message>
        <source>con --optimize: parar tras N movimientos</source>
        <translation>avec --optimize: arrêter après N mouvements</translation>
    </message>
    <message>
        <source>con ciclos: parar tras C ciclos (1 sin --seconds)</source>
        <translation>avec cycles: arrêter après C cycles (1 sans --seconds)</translation>
    </message>
    <message>
        <source>con ciclos: parar tras S segundos</source>
        <translation>avec cycles: arrêter après S secondes</translation>
    </message>
    <message>
        <source>cubrir el P % de las candidatas (por defecto 100)</source>
        <translation>couvrir P % des candidates (100 par défaut)</translation>
    </message>
    <message>
        <source>después buscar S segundos un sistema menor (garantías 1..3)</source>
        <translation>chercher ensuite pendant S secondes un système plus petit (garanties 1..3)</translation>
    </message>
    <message>
        <source>escribir las apuestas finales, una por línea</source>
        <translation>écrire les grilles finales, une par ligne</translation>
    </message>
    <message>
        <source>estrellas marcadas (1..%1)</source>
        <translation>étoiles cochées (1..%1)</translation>
    </message>
    <message>
        <source>estrellas: 0 "2 (n)", 1 "1 (n-1)", 2 "Al azar", 3 "Secuencial"</source>
        <translation>étoiles: 0 "2 (n)", 1 "1 (n-1)", 2 "Au hasard", 3 "Séquentiel"</translation>
    </message>
    <message>
        <source>garantía: 0 "5 (n)", 1 "4 (n-1)", 2 "3 (n-2)", 3 "2 (n-3)"</source>
        <translation>garantie: 0 "5 (n)", 1 "4 (n-1)", 2 "3 (n-2)", 3 "2 (n-3)"</translation>
    </message>
    <message>
        <source>números marcados, p. ej. 1-10,15,20 (1..50)</source>
        <translation>numéros cochés, p. ex. 1-10,15,20 (1..50)</translation>
    </message>
    <message>
        <source>repetir la búsqueda con nuevos órdenes (por defecto)</source>
        <translation>répéter la recherche avec de nouveaux ordres (par défaut)</translation>
    </message>
    <message>
        <source>semilla de la optimización (por defecto 1234)</source>
        <translation>graine de l'optimisation (1234 par défaut)</translation>
    </message>
    <message>
        <source>una sola pasada</source>
        <translation>un seul passage</translation>
    </message>
    <message>
        <source>ya no se acepta: use --target-bets K</source>
        <translation>n'est plus accepté: utilisez --target-bets K</translation>
    </message>
    <message>
        <source>órdenes de los ciclos según el reloj</source>
        <translation>ordres des cycles d'après l'horloge</translation>
    </message>
</context>
<context>
    <name>TablaTextosForm1</name>
    <message>
        <source>    Calcular</source>
        <translation>    Calculer</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Desarrollos</source>
        <translation>&amp;Développements</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;Utilidades</source>
        <translation>&amp;Utilitaires</translation>
    </message>
    <message>
        <source>1.Bajos y Altos</source>
        <translation>1.Bas et hauts</translation>
    </message>
    <message>
        <source>10.Posiciones</source>
        <translation>10.Positions</translation>
    </message>
    <message>
        <source>2.Decenas</source>
        <translation>2.Dizaines</translation>
    </message>
    <message>
        <source>3.Distancias</source>
        <translation>3.Distances</translation>
    </message>
    <message>
        <source>4.Grupos de números</source>
        <translation>4.Groupes de numéros</translation>
    </message>
    <message>
        <source>5.Pares e Impares</source>
        <translation>5.Pairs et impairs</translation>
    </message>
    <message>
        <source>6.Seguidos</source>
        <translation>6.Consécutifs</translation>
    </message>
    <message>
        <source>7.Sumas</source>
        <translation>7.Sommes</translation>
    </message>
    <message>
        <source>8.Terminaciones</source>
        <translation>8.Finales</translation>
    </message>
    <message>
        <source>9.Grupos Relacionados</source>
        <translation>9.Groupes liés</translation>
    </message>
    <message>
        <source>A&amp;yuda</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Abrir Base en XML</source>
        <translation>Ouvrir une base en XML</translation>
    </message>
    <message>
        <source>Abrir una BASE y filtros en XML</source>
        <translation>Ouvrir une BASE et ses filtres en XML</translation>
    </message>
    <message>
        <source>Abrir una combinación en ASCII</source>
        <translation>Ouvrir une combinaison en ASCII</translation>
    </message>
    <message>
        <source>Acerca de ...</source>
        <translation>À propos de ...</translation>
    </message>
    <message>
        <source>Activa y desactiva el modo Aleatorio</source>
        <translation>Active et désactive le mode aléatoire</translation>
    </message>
    <message>
        <source>Activa y desactiva los ciclos en la reducción</source>
        <translation>Active et désactive les cycles de la réduction</translation>
    </message>
    <message>
        <source>Aleatorio</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>Algebra de Combinaciones</source>
        <translation>Algèbre de combinaisons</translation>
    </message>
    <message>
        <source>Análisis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Apu. Iniciales :</source>
        <translation>Gril. initiales :</translation>
    </message>
    <message>
        <source>Apu. reducidas :</source>
        <translation>Gril. réduites :</translation>
    </message>
    <message>
        <source>Apu.condicionadas :</source>
        <translation>Gril. filtrées :</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Azar</source>
        <translation>Hasard</translation>
    </message>
    <message>
        <source>Buscar un sistema menor con la misma garantía</source>
        <translation>Chercher un système plus petit avec la même garantie</translation>
    </message>
    <message>
        <source>Calcular</source>
        <comment>Generate</comment>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Calcular</source>
        <comment>Generate Combination</comment>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Calcular Combinación</source>
        <translation>Calculer la combinaison</translation>
    </message>
    <message>
        <source>Ciclos</source>
        <translation>Cycles</translation>
    </message>
    <message>
        <source>Comprobar Versión</source>
        <translation>Vérifier la version</translation>
    </message>
    <message>
        <source>Desactiva todos los filtros sin borrarlos</source>
        <translation>Désactive tous les filtres sans les effacer</translation>
    </message>
    <message>
        <source>Desde cero ...</source>
        <translation>Depuis zéro ...</translation>
    </message>
    <message>
        <source>Desde fichero</source>
        <translation>Depuis un fichier</translation>
    </message>
    <message>
        <source>Escrutador</source>
        <translation>Vérificateur</translation>
    </message>
    <message>
        <source>Estrellas :</source>
        <translation>Étoiles :</translation>
    </message>
    <message>
        <source>Fichero :</source>
        <translation>Fichier :</translation>
    </message>
    <message>
        <source>Filtros</source>
        <translation>Filtres</translation>
    </message>
    <message>
        <source>Garantías</source>
        <translation>Garanties</translation>
    </message>
    <message>
        <source>Garantías y Premios</source>
        <translation>Garanties et gains</translation>
    </message>
    <message>
        <source>Genera X apuestas al azar</source>
        <translation>Génère X grilles au hasard</translation>
    </message>
    <message>
        <source>Genera X estrellas al azar</source>
        <translation>Génère X étoiles au hasard</translation>
    </message>
    <message>
        <source>Genera X números al azar</source>
        <translation>Génère X numéros au hasard</translation>
    </message>
    <message>
        <source>Generador de Apuestas</source>
        <translation>Générateur de grilles</translation>
    </message>
    <message>
        <source>Guardando por favor espere ...</source>
        <translation>Enregistrement, veuillez patienter ...</translation>
    </message>
    <message>
        <source>Guardar Base en XML</source>
        <translation>Enregistrer la base en XML</translation>
    </message>
    <message>
        <source>Guardar las apuestas en Modo ASCII</source>
        <translation>Enregistrer les grilles en mode ASCII</translation>
    </message>
    <message>
        <source>Guardar modo ASCII</source>
        <translation>Enregistrer en mode ASCII</translation>
    </message>
    <message>
        <source>Guardar una BASE y filtros en XML</source>
        <translation>Enregistrer une BASE et ses filtres en XML</translation>
    </message>
    <message>
        <source>Imprimir Boletos</source>
        <translation>Imprimer les bulletins</translation>
    </message>
    <message>
        <source>Imprimir Combinación</source>
        <translation>Imprimer la combinaison</translation>
    </message>
    <message>
        <source>Imprimir informe de apuestas detallado</source>
        <translation>Imprimer un rapport détaillé des grilles</translation>
    </message>
    <message>
        <source>Inicializa a 100 el %</source>
        <translation>Remet le % à 100</translation>
    </message>
    <message>
        <source>Inicializa toda la combinación (filtros, números y estrellas)</source>
        <translation>Réinitialise toute la combinaison (filtres, numéros et étoiles)</translation>
    </message>
    <message>
        <source>Inicializa todas las estrellas</source>
        <translation>Réinitialise toutes les étoiles</translation>
    </message>
    <message>
        <source>Inicializa todos los números</source>
        <translation>Réinitialise tous les numéros</translation>
    </message>
    <message>
        <source>Juego de 12 estrellas</source>
        <translation>Jeu à 12 étoiles</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Marca/Desmarca esta columna</source>
        <translation>Coche/décoche cette colonne</translation>
    </message>
    <message>
        <source>Marca/Desmarca esta fila</source>
        <translation>Coche/décoche cette ligne</translation>
    </message>
    <message>
        <source>Muestra en el Bloc de Notas un resumen de la combinación BASE y sus filtros activos</source>
        <translation>Affiche dans le Bloc-notes un résumé de la combinaison BASE et de ses filtres actifs</translation>
    </message>
    <message>
        <source>Nueva Base en XML</source>
        <translation>Nouvelle base en XML</translation>
    </message>
    <message>
        <source>NºApues.</source>
        <translation>Nb grilles</translation>
    </message>
    <message>
        <source>Número de apuestas eliminadas por el filtro</source>
        <translation>Nombre de grilles éliminées par le filtre</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Numéros</translation>
    </message>
    <message>
        <source>Opciones de reducción</source>
        <translation>Options de réduction</translation>
    </message>
    <message>
        <source>Optimizar</source>
        <translation>Optimiser</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Selecciona todas las estrellas</source>
        <translation>Sélectionne toutes les étoiles</translation>
    </message>
    <message>
        <source>Selecciona todos los números</source>
        <translation>Sélectionne tous les numéros</translation>
    </message>
    <message>
        <source>Sistemas Propios</source>
        <translation>Systèmes personnels</translation>
    </message>
    <message>
        <source>Tipo :</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Ver Informe de Apuestas Eliminadas</source>
        <translation>Voir le rapport des grilles éliminées</translation>
    </message>
    <message>
        <source>Ver Resumen de Filtros</source>
        <translation>Voir le résumé des filtres</translation>
    </message>
    <message>
        <source>Ver informe de apuestas eliminadas en el Bloc de Notas</source>
        <translation>Voir le rapport des grilles éliminées dans le Bloc-notes</translation>
    </message>
    <message>
        <source>Ver las apuestas en el Bloc de Notas</source>
        <translation>Voir les grilles dans le Bloc-notes</translation>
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
        <translation>, cochée</translation>
    </message>
    <message>
        <source>, marcado</source>
        <translation>, coché</translation>
    </message>
    <message>
        <source>, sin marcar</source>
        <comment>number</comment>
        <translation>, non coché</translation>
    </message>
    <message>
        <source>, sin marcar</source>
        <comment>star</comment>
        <translation>, non cochée</translation>
    </message>
    <message>
        <source>Botón de imagen; Espacio o Intro lo pulsa</source>
        <translation>Bouton image ; Espace ou Entrée l'active</translation>
    </message>
    <message>
        <source>Estrella </source>
        <translation>Étoile </translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Étoiles</translation>
    </message>
    <message>
        <source>Las flechas mueven; Espacio o Intro marca o desmarca</source>
        <translation>Les flèches déplacent ; Espace ou Entrée coche ou décoche</translation>
    </message>
    <message>
        <source>Número </source>
        <translation>Numéro </translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Numéros</translation>
    </message>
</context>
<context>
    <name>TextosForm1</name>
    <message>
        <source>Copiar apuestas</source>
        <translation>Copier les grilles</translation>
    </message>
</context>
<context>
    <name>TextosImprimir</name>
    <message>
        <source>&amp;Cerrar</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>1. Margen Izquierdo :</source>
        <translation>1. Marge gauche :</translation>
    </message>
    <message>
        <source>2. Margen Superior  :</source>
        <translation>2. Marge haute  :</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>APUESTAS por BOLETO :</source>
        <translation>GRILLES par BULLETIN :</translation>
    </message>
    <message>
        <source>BASE ..... :</source>
        <translation>BASE ..... :</translation>
    </message>
    <message>
        <source>BOLETOS :</source>
        <translation>BULLETINS :</translation>
    </message>
    <message>
        <source>Boleto anterior</source>
        <translation>Bulletin précédent</translation>
    </message>
    <message>
        <source>Boleto siguiente</source>
        <translation>Bulletin suivant</translation>
    </message>
    <message>
        <source>Ca&amp;libración</source>
        <translation>É&amp;talonnage</translation>
    </message>
    <message>
        <source>Gráfico de Ayuda Reverso de los boletos</source>
        <translation>Aide graphique: verso des bulletins</translation>
    </message>
    <message>
        <source>IMPRESORA :</source>
        <translation>IMPRIMANTE :</translation>
    </message>
    <message>
        <source>IMPRIMIR TODOS LOS BOLETOS</source>
        <translation>IMPRIMER TOUS LES BULLETINS</translation>
    </message>
    <message>
        <source>IMPRIMIR UN INTERVALO DE BOLETOS</source>
        <translation>IMPRIMER UN INTERVALLE DE BULLETINS</translation>
    </message>
    <message>
        <source>IMPRIMIR UN SOLO BOLETO</source>
        <translation>IMPRIMER UN SEUL BULLETIN</translation>
    </message>
    <message>
        <source>INTERVALO :</source>
        <translation>INTERVALLE :</translation>
    </message>
    <message>
        <source>Imp. &amp;Sigu.</source>
        <translation>Imp. &amp;suiv.</translation>
    </message>
    <message>
        <source>Imprime el contorno de todas las casillas del modelo para ajustar los márgenes</source>
        <translation>Imprime le contour de toutes les cases du modèle pour ajuster les marges</translation>
    </message>
    <message>
        <source>Imprime el siguiente boleto</source>
        <translation>Imprime le bulletin suivant</translation>
    </message>
    <message>
        <source>Imprime un resumen con la información general de la combinación</source>
        <translation>Imprime un résumé avec les informations générales de la combinaison</translation>
    </message>
    <message>
        <source>Imprimir Cabecera y Nº Boleto ......... :</source>
        <translation>Imprimer l'en-tête et le n° du bulletin ... :</translation>
    </message>
    <message>
        <source>Imprimir Códigos de Barras .............. :</source>
        <translation>Imprimer les codes-barres ..................... :</translation>
    </message>
    <message>
        <source>Imprimir Estrellas .............................. :</source>
        <translation>Imprimer les étoiles ............................... :</translation>
    </message>
    <message>
        <source>Nº DE BOLETO A IMPRIMIR :</source>
        <translation>N° DU BULLETIN À IMPRIMER :</translation>
    </message>
    <message>
        <source>ORIENTACION :</source>
        <translation>ORIENTATION :</translation>
    </message>
    <message>
        <source>PANEL DE IMPRESION</source>
        <translation>PANNEAU D'IMPRESSION</translation>
    </message>
    <message>
        <source>PRECIO .. :</source>
        <translation>PRIX .... :</translation>
    </message>
    <message>
        <source>Permite valores negativos</source>
        <translation>Accepte les valeurs négatives</translation>
    </message>
    <message>
        <source>TIPO BOLETO :</source>
        <translation>TYPE DE BULLETIN :</translation>
    </message>
    <message>
        <source>TIPO DE PAPEL :</source>
        <translation>TYPE DE PAPIER :</translation>
    </message>
    <message>
        <source>VISTA PREVIA</source>
        <translation>APERÇU</translation>
    </message>
</context>
<context>
    <name>TrabajoImpresion</name>
    <message>
        <source>Apuestas por Boleto: </source>
        <translation>Grilles/bulletin...: </translation>
    </message>
    <message>
        <source>Calibración: </source>
        <translation>Calibrage: </translation>
    </message>
    <message>
        <source>Combinación ...... : </source>
        <translation>Combinaison ...... : </translation>
    </message>
    <message>
        <source>Las reglas miden 10 cm desde el origen de la impresora: lo que falte o sobre hasta el borde del papel es su desplazamiento.</source>
        <translation>Les règles mesurent 10 cm depuis l'origine de l'imprimante : ce qui manque ou dépasse jusqu'au bord du papier est son décalage.</translation>
    </message>
    <message>
        <source>Margen izquierdo: </source>
        <translation>Marge gauche: </translation>
    </message>
    <message>
        <source>Margen superior: </source>
        <translation>Marge supérieure: </translation>
    </message>
    <message>
        <source>Nombre combinación : </source>
        <translation>Nom combinaison .. : </translation>
    </message>
    <message>
        <source>Nº de Apuestas ... : </source>
        <translation>Nb de grilles .... : </translation>
    </message>
    <message>
        <source>Nº de Boletos .... : </source>
        <translation>Nb de bulletins .. : </translation>
    </message>
    <message>
        <source>Precio ........... : </source>
        <translation>Prix ............. : </translation>
    </message>
    <message>
        <source>Programa : </source>
        <translation>Programme : </translation>
    </message>
    <message>
        <source>RESUMEN</source>
        <translation>RÉSUMÉ</translation>
    </message>
    <message>
        <source>Tipo de Boleto ... : </source>
        <translation>Type de bulletin . : </translation>
    </message>
</context>
<context>
    <name>ValidacionDistancias</name>
    <message>
        <source>(números 1 y 2)</source>
        <translation>(numéros 1 et 2)</translation>
    </message>
    <message>
        <source>(números 2 y 3)</source>
        <translation>(numéros 2 et 3)</translation>
    </message>
    <message>
        <source>(números 3 y 4)</source>
        <translation>(numéros 3 et 4)</translation>
    </message>
    <message>
        <source>(números 4 y 5)</source>
        <translation>(numéros 4 et 5)</translation>
    </message>
    <message>
        <source>(números del 1 al 5)</source>
        <translation>(numéros 1 à 5)</translation>
    </message>
</context>
<context>
    <name>VentanaProceso</name>
    <message>
        <source>Apuestas :</source>
        <translation>Grilles :</translation>
    </message>
    <message>
        <source>Detener el proceso</source>
        <translation>Arrêter le traitement</translation>
    </message>
    <message>
        <source>Precio :</source>
        <translation>Prix :</translation>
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
        <translation>Bulletin %1 (%2 sur %3)</translation>
    </message>
    <message>
        <source>Ningún boleto que imprimir</source>
        <translation>Aucun bulletin à imprimer</translation>
    </message>
</context>
<context>
    <name>frmAciertos</name>
    <message>
        <source>ACIERTOS</source>
        <translation>BONS NUMÉROS</translation>
    </message>
    <message>
        <source>Inicializa todos los aciertos</source>
        <translation>Réinitialise tous les bons numéros</translation>
    </message>
    <message>
        <source>Selecciona todos los aciertos</source>
        <translation>Sélectionne tous les bons numéros</translation>
    </message>
</context>
<context>
    <name>frmAlgebraControles</name>
    <message>
        <source>&amp;Calcular</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>&amp;Guardar</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>ALGEBRA DE COMBINACIONES</source>
        <translation>ALGÈBRE DE COMBINAISONS</translation>
    </message>
    <message>
        <source>Abrir una combinación en ASCII</source>
        <translation>Ouvrir une combinaison en ASCII</translation>
    </message>
    <message>
        <source>Al Azar</source>
        <translation>Au hasard</translation>
    </message>
    <message>
        <source>Apue.:</source>
        <translation>Gril.:</translation>
    </message>
    <message>
        <source>Ascendente</source>
        <translation>Croissant</translation>
    </message>
    <message>
        <source>Calculando ...</source>
        <translation>Calcul ...</translation>
    </message>
    <message>
        <source>Copia el sistema resultante al portapapeles</source>
        <translation>Copie le système résultant dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Descendente</source>
        <translation>Décroissant</translation>
    </message>
    <message>
        <source>Dos Fijas</source>
        <translation>Deux fixes</translation>
    </message>
    <message>
        <source>Estrellas combinación resultante :</source>
        <translation>Étoiles de la combinaison résultante :</translation>
    </message>
    <message>
        <source>Importar Estrellas</source>
        <translation>Importer les étoiles</translation>
    </message>
    <message>
        <source>Inicializa toda la combinación</source>
        <translation>Réinitialise toute la combinaison</translation>
    </message>
    <message>
        <source>Intersección Sistemas (apu. comunes)</source>
        <translation>Intersection des systèmes (grilles communes)</translation>
    </message>
    <message>
        <source>Nota: No se tratarán las estrellas de las combinaciones, sólo se tratarán los números.</source>
        <translation>Remarque: les étoiles des combinaisons ne seront pas traitées, seuls les numéros le seront.</translation>
    </message>
    <message>
        <source>Ordenar sistema 1:</source>
        <translation>Trier le système 1:</translation>
    </message>
    <message>
        <source>Restar Sistemas (sistema 1-sistema 2)</source>
        <translation>Soustraire les systèmes (système 1-système 2)</translation>
    </message>
    <message>
        <source>Sin Estrellas</source>
        <translation>Sans étoiles</translation>
    </message>
    <message>
        <source>Sistema </source>
        <translation>Système </translation>
    </message>
    <message>
        <source>Sumar Sistemas (directo)</source>
        <translation>Additionner les systèmes (direct)</translation>
    </message>
    <message>
        <source>Sumar Sistemas (quitando repetidas)</source>
        <translation>Additionner les systèmes (sans doublons)</translation>
    </message>
</context>
<context>
    <name>frmAlgebraPiezas</name>
    <message>
        <source>Guardando por favor espere ...</source>
        <translation>Enregistrement, veuillez patienter ...</translation>
    </message>
</context>
<context>
    <name>frmAnalisis</name>
    <message>
        <source>&amp;Cerrar</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>ANALISIS</source>
        <translation>ANALYSE</translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Étoiles</translation>
    </message>
    <message>
        <source>Muestra en el Bloc de Notas el análisis</source>
        <translation>Affiche l'analyse dans le Bloc-notes</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Numéros</translation>
    </message>
    <message>
        <source>Ordenar de más a menos frecuente</source>
        <translation>Trier du plus au moins fréquent</translation>
    </message>
    <message>
        <source>Pareja</source>
        <translation>Paire</translation>
    </message>
    <message>
        <source>Parejas</source>
        <translation>Paires</translation>
    </message>
    <message>
        <source>Veces</source>
        <translation>Fois</translation>
    </message>
    <message>
        <source>Ver análisis de parejas de estrellas</source>
        <translation>Voir l'analyse des paires d'étoiles</translation>
    </message>
</context>
<context>
    <name>frmComprobarVersion</name>
    <message>
        <source>Comprobando ...</source>
        <translation>Vérification ...</translation>
    </message>
    <message>
        <source>Comprobar</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Comprobar versión</source>
        <translation>Vérifier la version</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Novedades</source>
        <translation>Nouveautés</translation>
    </message>
    <message>
        <source>Versión Actual</source>
        <translation>Version actuelle</translation>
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
        <source>Combinación actual : </source>
        <translation>Combinaison actuelle : </translation>
    </message>
    <message>
        <source>Combinación nueva : </source>
        <translation>Nouvelle combinaison : </translation>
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
<context>
    <name>frmEscrutarAcciones</name>
    <message>
        <source>Abrir Fichero de Sorteos</source>
        <translation>Ouvrir un fichier de tirages</translation>
    </message>
    <message>
        <source>Ficheros de Sorteos (*.TXT;*.CSV)|*.TXT;*.CSV|Todos los archivos (*.*)|*.*|</source>
        <translation>Fichiers de tirages (*.TXT;*.CSV)|*.TXT;*.CSV|Tous les fichiers (*.*)|*.*|</translation>
    </message>
</context>
<context>
    <name>frmEscrutarBoletos</name>
    <message>
        <source>Avanzar boleto</source>
        <translation>Bulletin suivant</translation>
    </message>
    <message>
        <source>Boleto : </source>
        <translation>Bulletin : </translation>
    </message>
    <message>
        <source>Boleto primero</source>
        <translation>Premier bulletin</translation>
    </message>
    <message>
        <source>Boleto último</source>
        <translation>Dernier bulletin</translation>
    </message>
    <message>
        <source>Ir Nº Boleto :</source>
        <translation>Aller au bulletin n° :</translation>
    </message>
    <message>
        <source>Retroceder boleto</source>
        <translation>Bulletin précédent</translation>
    </message>
</context>
<context>
    <name>frmEscrutarHistorial</name>
    <message>
        <source>HISTORIAL</source>
        <translation>HISTORIQUE</translation>
    </message>
</context>
<context>
    <name>frmFiltroALTOSBAJOS</name>
    <message>
        <source>01 al 24 : </source>
        <translation>01 à 24 : </translation>
    </message>
    <message>
        <source>25 al 50 : </source>
        <translation>25 à 50 : </translation>
    </message>
    <message>
        <source>BAJOS Y ALTOS</source>
        <translation>BAS ET HAUTS</translation>
    </message>
</context>
<context>
    <name>frmFiltroDECENAS</name>
    <message>
        <source>DECENAS</source>
        <translation>DIZAINES</translation>
    </message>
    <message>
        <source>del 01 al 09 : </source>
        <translation>de 01 à 09 : </translation>
    </message>
    <message>
        <source>del 10 al 19 : </source>
        <translation>de 10 à 19 : </translation>
    </message>
    <message>
        <source>del 20 al 29 : </source>
        <translation>de 20 à 29 : </translation>
    </message>
    <message>
        <source>del 30 al 39 : </source>
        <translation>de 30 à 39 : </translation>
    </message>
    <message>
        <source>del 40 al 50 : </source>
        <translation>de 40 à 50 : </translation>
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
        <translation>Distances ordonnées :</translation>
    </message>
    <message>
        <source>General (números del 1 al 5) :         -</source>
        <translation>Général (numéros 1 à 5) :         -</translation>
    </message>
    <message>
        <source>Números 1 y 2 :         -</source>
        <translation>Numéros 1 et 2 :         -</translation>
    </message>
    <message>
        <source>Números 2 y 3 :         -</source>
        <translation>Numéros 2 et 3 :         -</translation>
    </message>
    <message>
        <source>Números 3 y 4 :         -</source>
        <translation>Numéros 3 et 4 :         -</translation>
    </message>
    <message>
        <source>Números 4 y 5 :         -</source>
        <translation>Numéros 4 et 5 :         -</translation>
    </message>
</context>
<context>
    <name>frmFiltroGRUPOS</name>
    <message>
        <source>GRUPO </source>
        <translation>GROUPE </translation>
    </message>
    <message>
        <source>GRUPOS DE NUMEROS</source>
        <translation>GROUPES DE NUMÉROS</translation>
    </message>
</context>
<context>
    <name>frmFiltroGRURELACIONADOS</name>
    <message>
        <source>ACIERTOS EN CUALQUIERA DE LOS SUBGRUPOS</source>
        <translation>BONS NUMÉROS DANS L'UN DES SOUS-GROUPES</translation>
    </message>
    <message>
        <source>GRUPO </source>
        <translation>GROUPE </translation>
    </message>
    <message>
        <source>GRUPOS RELACIONADOS</source>
        <translation>GROUPES LIÉS</translation>
    </message>
    <message>
        <source>SUBGRUPO </source>
        <translation>SOUS-GROUPE </translation>
    </message>
</context>
<context>
    <name>frmFiltroPARESIMPARES</name>
    <message>
        <source>Impares</source>
        <translation>Impairs</translation>
    </message>
    <message>
        <source>PARES E IMPARES</source>
        <translation>PAIRS ET IMPAIRS</translation>
    </message>
    <message>
        <source>Pares</source>
        <translation>Pairs</translation>
    </message>
</context>
<context>
    <name>frmFiltroPOSICIONES</name>
    <message>
        <source>BOLA </source>
        <translation>BOULE </translation>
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
        <translation>CONSÉCUTIFS</translation>
    </message>
</context>
<context>
    <name>frmFiltroSUMAS</name>
    <message>
        <source>SUMAS</source>
        <translation>SOMMES</translation>
    </message>
    <message>
        <source>Suma Máxima :</source>
        <translation>Somme maximale :</translation>
    </message>
    <message>
        <source>Suma Mínima :</source>
        <translation>Somme minimale :</translation>
    </message>
</context>
<context>
    <name>frmFiltroTERMINACIONES</name>
    <message>
        <source>Máximo valor permitido 45(09,19,29,39,49)</source>
        <translation>Valeur maximale autorisée 45(09,19,29,39,49)</translation>
    </message>
    <message>
        <source>Mínimo valor permitido 0(10,20,30,40,50)</source>
        <translation>Valeur minimale autorisée 0(10,20,30,40,50)</translation>
    </message>
    <message>
        <source>Suma de Terminaciones :          -</source>
        <translation>Somme des finales :          -</translation>
    </message>
    <message>
        <source>TERMINACIONES</source>
        <translation>FINALES</translation>
    </message>
    <message>
        <source>Terminados en </source>
        <translation>Finissant par </translation>
    </message>
</context>
<context>
    <name>frmGeneradorApuestas</name>
    <message>
        <source>&amp;Desde fichero</source>
        <translation>&amp;Depuis un fichier</translation>
    </message>
    <message>
        <source>&amp;Generar</source>
        <translation>&amp;Générer</translation>
    </message>
    <message>
        <source>Azar</source>
        <translation>Hasard</translation>
    </message>
    <message>
        <source>Copia las apuestas generadas al portapapeles</source>
        <translation>Copie les grilles générées dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>G&amp;uardar</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>GENERAR APUESTAS ALEATORIAS POR NUMEROS</source>
        <translation>GÉNÉRER DES GRILLES ALÉATOIRES PAR NUMÉROS</translation>
    </message>
    <message>
        <source>Genera X números al azar</source>
        <translation>Génère X numéros au hasard</translation>
    </message>
    <message>
        <source>Guarda las apuestas generadas en un fichero ASCII</source>
        <translation>Enregistre les grilles générées dans un fichier ASCII</translation>
    </message>
    <message>
        <source>Inicializa todos los números</source>
        <translation>Réinitialise tous les numéros</translation>
    </message>
    <message>
        <source>Lleva las apuestas generadas a la ventana principal como sistema importado</source>
        <translation>Envoie les grilles générées à la fenêtre principale comme système importé</translation>
    </message>
    <message>
        <source>Nota: sólo se pueden seleccionar 2 estrellas e irán en generación al directo.</source>
        <translation>Remarque: seules 2 étoiles peuvent être sélectionnées; elles figureront dans toutes les grilles générées.</translation>
    </message>
    <message>
        <source>Nº Apuestas a Generar :</source>
        <translation>Nb de grilles à générer :</translation>
    </message>
</context>
<context>
    <name>frmImprimir</name>
    <message>
        <source>no hay impresora elegida</source>
        <translation>aucune imprimante choisie</translation>
    </message>
</context>
<context>
    <name>frmOptimizar</name>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cuenta los segundos de CPU de cada cadena de búsqueda, no los del reloj: el mismo trabajo aunque el equipo esté ocupado</source>
        <translation>Compte les secondes CPU de chaque chaîne de recherche, et non celles de l'horloge : le même travail même si l'ordinateur est occupé</translation>
    </message>
    <message>
        <source>Optimizando...</source>
        <translation>Optimisation...</translation>
    </message>
    <message>
        <source>Optimizar</source>
        <translation>Optimiser</translation>
    </message>
    <message>
        <source>Probando con :</source>
        <translation>Essai avec :</translation>
    </message>
    <message>
        <source>Segundos :</source>
        <translation>Secondes :</translation>
    </message>
    <message>
        <source>Segundos de CPU</source>
        <translation>Secondes CPU</translation>
    </message>
    <message>
        <source>Sin cubrir :</source>
        <translation>Non couvertes :</translation>
    </message>
    <message>
        <source>Tiempo :</source>
        <translation>Temps :</translation>
    </message>
    <message>
        <source>Tiempo máximo de búsqueda, en segundos</source>
        <translation>Durée maximale de recherche, en secondes</translation>
    </message>
</context>
<context>
    <name>frmSistemasPropios</name>
    <message>
        <source>Abrir una BASE de ZORVANDIA en XML</source>
        <translation>Ouvrir une BASE ZORVANDIA en XML</translation>
    </message>
</context>
<context>
    <name>frmSistemasPropiosControles</name>
    <message>
        <source>Abre un fichero XML con los números y estrellas</source>
        <translation>Ouvre un fichier XML avec les numéros et les étoiles</translation>
    </message>
    <message>
        <source>Abrir fichero en ASCII :</source>
        <translation>Ouvrir un fichier ASCII :</translation>
    </message>
    <message>
        <source>Abrir una combinación en ASCII</source>
        <translation>Ouvrir une combinaison en ASCII</translation>
    </message>
    <message>
        <source>Apuestas cargadas :</source>
        <translation>Grilles chargées :</translation>
    </message>
    <message>
        <source>Azar</source>
        <translation>Hasard</translation>
    </message>
    <message>
        <source>Biblioteca :</source>
        <translation>Bibliothèque :</translation>
    </message>
    <message>
        <source>Carga el sistema elegido de la biblioteca</source>
        <translation>Charge le système choisi dans la bibliothèque</translation>
    </message>
    <message>
        <source>Cargar</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Elegir orden :</source>
        <translation>Choisir l'ordre :</translation>
    </message>
    <message>
        <source>Genera X números al azar</source>
        <translation>Génère X numéros au hasard</translation>
    </message>
    <message>
        <source>Guarda las apuestas finales</source>
        <translation>Enregistre les grilles finales</translation>
    </message>
    <message>
        <source>Imprime las apuestas finales</source>
        <translation>Imprime les grilles finales</translation>
    </message>
    <message>
        <source>SISTEMAS PROPIOS</source>
        <translation>SYSTÈMES PERSONNELS</translation>
    </message>
    <message>
        <source>Sistema Destino</source>
        <translation>Système de destination</translation>
    </message>
    <message>
        <source>Sistema Origen</source>
        <translation>Système d'origine</translation>
    </message>
    <message>
        <source>Visualiza las apuestas finales en el Bloc de Notas</source>
        <translation>Affiche les grilles finales dans le Bloc-notes</translation>
    </message>
</context>
<context>
    <name>frmVentanaProceso</name>
    <message>
        <source>Ciclo actual :</source>
        <translation>Cycle actuel :</translation>
    </message>
    <message>
        <source>Ciclos sin mejora :</source>
        <translation>Cycles sans amélioration :</translation>
    </message>
    <message>
        <source>Obtenida en el ciclo: </source>
        <translation>Obtenue au cycle: </translation>
    </message>
    <message>
        <source>Reduciendo...</source>
        <translation>Réduction...</translation>
    </message>
    <message>
        <source>Tiempo :</source>
        <translation>Temps :</translation>
    </message>
</context>
</TS>
