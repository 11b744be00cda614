<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ChooseView</name>
    <message>
        <source>Which of the cells the choice marks</source>
        <translation>Welche der Zellen die Wahl markiert</translation>
    </message>
    <message>
        <source>The organisation (its full name in the rows&apos; tool tips)</source>
        <translation>Die Organisation (ihr voller Name in den Tooltips der Zeilen)</translation>
    </message>
    <message>
        <source>Sight, metres</source>
        <translation>Sicht, Meter</translation>
    </message>
    <message>
        <source>Share of the strip&apos;s patches found, percent</source>
        <translation>Anteil der gefundenen Befallsstellen des Streifens, Prozent</translation>
    </message>
    <message>
        <source>Person-hours per km²: the organisation&apos;s people&apos;s hours</source>
        <translation>Personenstunden je km²: die Stunden der Leute der Organisation</translation>
    </message>
    <message>
        <source>Total minutes per km², repositioning included</source>
        <translation>Minuten je km² insgesamt, Umsetzen eingeschlossen</translation>
    </message>
    <message>
        <source>Minutes per km² of the strip itself</source>
        <translation>Minuten je km² des Streifens selbst</translation>
    </message>
    <message>
        <source>Pesticide sprayed per km², litres</source>
        <translation>Gesprühtes Pestizid je km², Liter</translation>
    </message>
    <message>
        <source>Runs over which the figures are worked out</source>
        <translation>Läufe, über die die Zahlen berechnet sind</translation>
    </message>
</context>
<context>
    <name>vornell::Aids</name>
    <message>
        <source>sight squares</source>
        <translation>Sichtquadrate</translation>
    </message>
    <message>
        <source>paused once</source>
        <translation>einmal angehalten</translation>
    </message>
    <message>
        <source>paused %1 times</source>
        <translation>%1-mal angehalten</translation>
    </message>
    <message>
        <source>speed %1 to %2</source>
        <translation>Tempo %1 bis %2</translation>
    </message>
    <message>
        <source>speed down to %1</source>
        <translation>Tempo bis hinab zu %1</translation>
    </message>
    <message>
        <source>speed up to %1</source>
        <translation>Tempo bis %1</translation>
    </message>
    <message>
        <source>Aids: %1</source>
        <translation>Hilfen: %1</translation>
    </message>
</context>
<context>
    <name>vornell::CellsModel</name>
    <message>
        <source>Organisation</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>Sight m</source>
        <translation>Sicht m</translation>
    </message>
    <message>
        <source>Crew</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Läufe</translation>
    </message>
    <message>
        <source> mean</source>
        <translation> Mittel</translation>
    </message>
</context>
<context>
    <name>vornell::Choice</name>
    <message>
        <source>%1 at %2 m</source>
        <translation>%1 bei %2 m</translation>
    </message>
    <message>
        <source>Perfect crew</source>
        <translation>Perfektes Team</translation>
    </message>
    <message>
        <source>Typical crew</source>
        <translation>Typisches Team</translation>
    </message>
    <message>
        <source>%1: no run of this crew has finished.</source>
        <translation>%1: Noch kein Lauf dieses Teams ist beendet.</translation>
    </message>
    <message>
        <source>%1: no organisation reaches %2 of the strip&apos;s patches found.</source>
        <translation>%1: Keine Organisation findet %2 der Befallsstellen des Streifens.</translation>
    </message>
    <message>
        <source>%1: no organisation reaches %2 of the strip&apos;s patches found; the most found is %3 by %4.</source>
        <translation>%1: Keine Organisation findet %2 der Befallsstellen des Streifens; am meisten findet %4 mit %3.</translation>
    </message>
    <message>
        <source>%1: %2, the fewest person-hours (%3 per km²) of those that find %4 or more (it finds %5</source>
        <translation>%1: %2, die wenigsten Personenstunden (%3 je km²) unter denen, die %4 oder mehr finden (sie findet %5</translation>
    </message>
    <message>
        <source> on average)</source>
        <translation> im Mittel)</translation>
    </message>
    <message>
        <source>; none reaches %1 by its 10th percentile over the fields.</source>
        <translation>; keine erreicht %1 mit ihrem 10. Perzentil über die Felder.</translation>
    </message>
    <message>
        <source>, and reaches it by its 10th percentile over the fields as well (%1).</source>
        <translation>, und erreicht es auch mit ihrem 10. Perzentil über die Felder (%1).</translation>
    </message>
    <message>
        <source>; by the 10th percentile over the fields (the cautious choice), %1 (10th percentile %2, %3 person-hours per km²).</source>
        <translation>; nach dem 10. Perzentil über die Felder (die vorsichtige Wahl) %1 (10. Perzentil %2, %3 Personenstunden je km²).</translation>
    </message>
</context>
<context>
    <name>vornell::ChooseView</name>
    <message>
        <source>Organisation</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>Sight m</source>
        <translation>Sicht m</translation>
    </message>
    <message>
        <source>Found %</source>
        <translation>Gefunden %</translation>
    </message>
    <message>
        <source>Person-hours/km²</source>
        <translation>Personenstunden/km²</translation>
    </message>
    <message>
        <source>Total min/km²</source>
        <translation>Gesamt min/km²</translation>
    </message>
    <message>
        <source>Min/km²</source>
        <translation>Min/km²</translation>
    </message>
    <message>
        <source>Sprayed l/km²</source>
        <translation>Gesprüht l/km²</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Läufe</translation>
    </message>
    <message>
        <source>Target: strip patches found (%) at least</source>
        <translation>Ziel: mindestens gefundene Befallsstellen im Streifen (%)</translation>
    </message>
    <message>
        <source>Cheapest: fewest person-hours per km² by the mean. Figures: mean (10th-90th percentile over the fields).</source>
        <translation>Am günstigsten: die wenigsten Personenstunden je km² im Mittel. Werte: Mittel (10.–90. Perzentil über die Felder).</translation>
    </message>
    <message>
        <source>The class&apos;s field (field 1)</source>
        <translation>Das Feld der Klasse (Feld 1)</translation>
    </message>
    <message>
        <source>Every field of the study</source>
        <translation>Alle Felder der Studie</translation>
    </message>
    <message>
        <source>Run a study to see what it recommends.</source>
        <translation>Starten Sie eine Studie, um ihre Empfehlung zu sehen.</translation>
    </message>
    <message>
        <source>Every field of the study (%1 fields)</source>
        <translation>Alle Felder der Studie (%1 Felder)</translation>
    </message>
    <message>
        <source>Field 1 is not in this study: it starts at field %1.</source>
        <translation>Feld 1 gehört nicht zu dieser Studie: Sie beginnt bei Feld %1.</translation>
    </message>
    <message>
        <source>cheapest</source>
        <translation>am günstigsten</translation>
    </message>
    <message>
        <source>cautious</source>
        <translation>vorsichtig</translation>
    </message>
    <message>
        <source>Choice</source>
        <translation>Wahl</translation>
    </message>
</context>
<context>
    <name>vornell::Debrief</name>
    <message>
        <source>Strip swept</source>
        <translation>Streifen abgesucht</translation>
    </message>
    <message>
        <source>How much of the strip&apos;s 1000 m came within someone&apos;s sight square. Orange on the map: gaps the line left; hatched: ground the run never reached.</source>
        <translation>Wie viel der 1000 m des Streifens in jemandes Sichtquadrat kam. Orange auf der Karte: Lücken, die die Linie ließ; schraffiert: Boden, den der Lauf nie erreichte.</translation>
    </message>
    <message>
        <source>Patches in the strip</source>
        <translation>Befallsstellen im Streifen</translation>
    </message>
    <message>
        <source>Patches lying in the strip the line set out to search, as on the results.</source>
        <translation>Befallsstellen in dem Streifen, den die Linie absuchen sollte, wie in den Ergebnissen.</translation>
    </message>
    <message>
        <source>Found in the strip</source>
        <translation>Im Streifen gefunden</translation>
    </message>
    <message>
        <source>Of those, the patches found and sprayed.</source>
        <translation>Davon die gefundenen und besprühten Befallsstellen.</translation>
    </message>
    <message>
        <source>Strip patches found</source>
        <translation>Streifenstellen gefunden</translation>
    </message>
    <message>
        <source>The share of the strip&apos;s patches that were found and sprayed, as on the results.</source>
        <translation>Der Anteil der Befallsstellen des Streifens, die gefunden und besprüht wurden, wie in den Ergebnissen.</translation>
    </message>
    <message>
        <source>Missed though seen</source>
        <translation>Gesehen, doch verfehlt</translation>
    </message>
    <message>
        <source>Strip patches that came into someone&apos;s sight but were never sprayed.</source>
        <translation>Befallsstellen des Streifens, die jemand in Sicht hatte, die aber nie besprüht wurden.</translation>
    </message>
    <message>
        <source>  of which Spray checked</source>
        <translation>  davon Sprühen angekreuzt</translation>
    </message>
    <message>
        <source>A Spray box was checked while it showed, but it was out of that one&apos;s reach or they (or the sprayer) were busy. The rest: Spray never checked.</source>
        <translation>Sprühen war angekreuzt, solange sie zu sehen war, doch sie lag außer Reichweite, oder man (bzw. der Sprüher) war beschäftigt. Sonst: Sprühen nie angekreuzt.</translation>
    </message>
    <message>
        <source>Missed never seen</source>
        <translation>Nie gesehen, verfehlt</translation>
    </message>
    <message>
        <source>Strip patches that never came into anyone&apos;s sight: they lay where the line left gaps.</source>
        <translation>Befallsstellen des Streifens, die niemand je in Sicht hatte: Sie lagen dort, wo die Linie Lücken ließ.</translation>
    </message>
    <message>
        <source>Found outside the strip</source>
        <translation>Außerhalb des Streifens gefunden</translation>
    </message>
    <message>
        <source>Patches sprayed beyond the strip&apos;s edges, where the line had drifted, as on the results.</source>
        <translation>Befallsstellen, die jenseits der Ränder des Streifens besprüht wurden, wohin die Linie abgedriftet war, wie in den Ergebnissen.</translation>
    </message>
    <message>
        <source>Found of those seen</source>
        <translation>Von den gesehenen gefunden</translation>
    </message>
    <message>
        <source>Of every patch that came into someone&apos;s sight, in the strip or not, the share that was sprayed.</source>
        <translation>Von allen Befallsstellen, die jemand in Sicht hatte, im Streifen oder nicht, der Anteil, der besprüht wurde.</translation>
    </message>
    <message>
        <source>Strip ground the line passed that never came within anyone&apos;s sight</source>
        <translation>Streifenboden, den die Linie passierte, der aber nie in jemandes Sicht kam</translation>
    </message>
    <message>
        <source>Strip ground the run never reached: it ended before</source>
        <translation>Streifenboden, den der Lauf nie erreichte: Er endete vorher</translation>
    </message>
    <message>
        <source>Ground that came within someone&apos;s sight square</source>
        <translation>Boden, der in jemandes Sichtquadrat kam</translation>
    </message>
    <message>
        <source>Edges of the search strip and of each lane</source>
        <translation>Ränder des Suchstreifens und jeder Bahn</translation>
    </message>
    <message>
        <source>Found and sprayed inside the strip</source>
        <translation>Im Streifen gefunden und besprüht</translation>
    </message>
    <message>
        <source>Found and sprayed outside the strip</source>
        <translation>Außerhalb des Streifens gefunden und besprüht</translation>
    </message>
    <message>
        <source>Missed though seen: in someone&apos;s sight, Spray never checked</source>
        <translation>Gesehen, doch verfehlt: in jemandes Sicht, Sprühen nie angekreuzt</translation>
    </message>
    <message>
        <source>Missed though seen: Spray checked, out of reach or busy</source>
        <translation>Gesehen, doch verfehlt: Sprühen angekreuzt, außer Reichweite oder beschäftigt</translation>
    </message>
    <message>
        <source>Missed never seen: never in anyone&apos;s sight (corners only: off the strip)</source>
        <translation>Nie gesehen, verfehlt: nie in jemandes Sicht (nur Ecken: außerhalb des Streifens)</translation>
    </message>
    <message>
        <source>Each vehicle&apos;s track in its colour</source>
        <translation>Die Spur jedes Fahrzeugs in seiner Farbe</translation>
    </message>
    <message>
        <source>Each searcher&apos;s track in its colour</source>
        <translation>Die Spur jedes Suchers in seiner Farbe</translation>
    </message>
    <message>
        <source>; the dedicated sprayer&apos;s dashed grey</source>
        <translation>; die des eigenen Sprühers grau gestrichelt</translation>
    </message>
    <message>
        <source>Where a vehicle stopped: looking out or treating</source>
        <translation>Wo ein Fahrzeug hielt: beim Ausschauen oder Behandeln</translation>
    </message>
    <message>
        <source>Where one stood still: looking out, treating or halted</source>
        <translation>Wo jemand stillstand: beim Ausschauen, Behandeln oder Halten</translation>
    </message>
    <message>
        <source>Debrief</source>
        <translation>Auswertung</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Field code</source>
        <translation>Feldcode</translation>
    </message>
    <message>
        <source>Save report...</source>
        <translation>PDF-Bericht...</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>The run again, tick by tick, with this map beside it</source>
        <translation>Der Lauf noch einmal, Takt für Takt, mit dieser Karte daneben</translation>
    </message>
    <message>
        <source>Noticed, not sprayed</source>
        <translation>Bemerkt, nicht gesprüht</translation>
    </message>
    <message>
        <source>Strip patches someone noticed, so that they showed as dots, but that were never sprayed.</source>
        <translation>Befallsstellen im Streifen, die jemand bemerkte, sodass sie als Punkte erschienen, die aber nie gesprüht wurden.</translation>
    </message>
    <message>
        <source>In sight, not noticed</source>
        <translation>In Sicht, nicht bemerkt</translation>
    </message>
    <message>
        <source>Strip patches that lay in someone&apos;s sight square but were never noticed, so never showed: the field&apos;s chance of missing them.</source>
        <translation>Befallsstellen im Streifen, die in jemandes Sichtquadrat lagen, aber nie bemerkt wurden und darum nie erschienen: die Wahrscheinlichkeit des Feldes, sie zu übersehen.</translation>
    </message>
    <message>
        <source>Noticed, not sprayed: it showed, Spray never checked</source>
        <translation>Bemerkt, nicht gesprüht: sie erschien, Sprühen nie angekreuzt</translation>
    </message>
    <message>
        <source>Noticed, not sprayed: Spray checked, out of reach or busy</source>
        <translation>Bemerkt, nicht gesprüht: Sprühen angekreuzt, außer Reichweite oder beschäftigt</translation>
    </message>
    <message>
        <source>Missed never seen (corners only: off the strip); dotted: in sight, not noticed</source>
        <translation>Nie gesehen, verfehlt (nur Ecken: außerhalb des Streifens); gepunktet: in Sicht, nicht bemerkt</translation>
    </message>
</context>
<context>
    <name>vornell::Detection</name>
    <message>
        <source>Sure (the rules)</source>
        <translation>Sicher (die Regeln)</translation>
    </message>
    <message>
        <source>Field: easy targets</source>
        <translation>Feld: leichte Ziele</translation>
    </message>
    <message>
        <source>Field: average</source>
        <translation>Feld: mittel</translation>
    </message>
    <message>
        <source>Field: hard targets</source>
        <translation>Feld: schwere Ziele</translation>
    </message>
    <message>
        <source>Detection: %1, sweep width %2 x sight = %3 m</source>
        <translation>Erkennung: %1, Suchbreite %2 x Sicht = %3 m</translation>
    </message>
    <message>
        <source>Detection: %1, sweep width %2 x sight</source>
        <translation>Erkennung: %1, Suchbreite %2 x Sicht</translation>
    </message>
</context>
<context>
    <name>vornell::Expl2</name>
    <message>
        <source>Explanation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The simulation represents a section about 1 km long and 400 m wide  of clumpy vegetation.The complete square km would require very large computing capacity. Patches represented by clusters of black dots lie at the base of some of the clumps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are 3 elements.1 finding the patch.2 Marking the patch. 3 Spraying the patch. These may all be carried out by the same person or divided so that say 4 people search, 1 marks and 1 treats. A dedicated marker has not been simulated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following assumptions apply.1 All control will be of individual patches using hand sprayer. 2 Search will be carried out by marching in line abreast. 3 Field Officers will march at 1 m/s (3.6 km/h). 4 It will take 20 s to apray a patch using 20 ml of pesticide and 40 s for a searcher to reach a patch and get back in line. Officers left behind move more quickly to catch up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can choose:-1 The number in the team up to 6. 2 The spacing in the line abreast up to 50 m. 3 Whether the whole team waits while a patch is treated (or the dedicated sprayer arrives) or proceeds. In the latter case alignment may become difficult.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>During operation the searching officers may move off line. This must be corrected using left, right and ahead (L,R,A) controls. These may require a double click to activate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If searchers have become far out of line you may &quot;realign&quot;. This is assumed to take 2 min.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search and spray may be carried out by vehicle. A vehicle  is assumed to move at c 11 km/h. It is assumed that 2 searchers/sprayers will stand in the back. Patches are likely to be seen from further away than by a searcher on foot. A vehicle moves in a straight line. It takes 1 min for an officer to get to a patch treat it and return to the vehicle. The vehicle does not move in that time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repositing at the end of the search strip is assumed to take 2 min with vehicle search and 5 min with foot search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys of play: P or the space bar Pause/Resume; 1 to 6 Spray of searcher or vehicle 1 to 6, with Shift L, with Alt A, with Ctrl R, with Ctrl+Shift Stay; M Move, A Align, T Stay, S Show All; Return Next.</source>
        <translation>Tasten im Spiel: P oder die Leertaste Pause/Weiter; 1 bis 6 Spray von Sucher oder Fahrzeug 1 bis 6, mit Umschalt L, mit Alt A, mit Strg R, mit Strg+Umschalt Stay; M Move, A Align, T Stay, S Show All; Eingabe Next.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vornell::FieldCode</name>
    <message>
        <source>A field code holds only letters and digits, not &quot;%1&quot;.</source>
        <translation>Ein Feldcode enthält nur Buchstaben und Ziffern, nicht „%1“.</translation>
    </message>
    <message>
        <source>A field code holds only letters and digits.</source>
        <translation>Ein Feldcode enthält nur Buchstaben und Ziffern.</translation>
    </message>
    <message>
        <source>No field code is typed.</source>
        <translation>Es ist kein Feldcode eingegeben.</translation>
    </message>
    <message>
        <source>A field code has 8 characters; this one has %1.</source>
        <translation>Ein Feldcode hat 8 Zeichen; dieser hat %1.</translation>
    </message>
    <message>
        <source>A field code starts with 0, 1, 2 or 3, not %1.</source>
        <translation>Ein Feldcode beginnt mit 0, 1, 2 oder 3, nicht mit %1.</translation>
    </message>
    <message>
        <source>The last character, the check, does not match the others: a character is mistyped.</source>
        <translation>Das letzte Zeichen, die Prüfziffer, passt nicht zu den anderen: Ein Zeichen ist vertippt.</translation>
    </message>
</context>
<context>
    <name>vornell::Figures</name>
    <message>
        <source>Area searched - ha</source>
        <translation>Abgesuchte Fläche - ha</translation>
    </message>
    <message>
        <source>Number of patches in searched area</source>
        <translation>Befallsstellen in der Suchfläche</translation>
    </message>
    <message>
        <source>Time taken - min</source>
        <translation>Benötigte Zeit - min</translation>
    </message>
    <message>
        <source>Patches found/sprayed</source>
        <translation>Befallsstellen gefunden/besprüht</translation>
    </message>
    <message>
        <source>Patches sprayed outside search strip</source>
        <translation>Außerhalb des Streifens besprüht</translation>
    </message>
    <message>
        <source>Patches in search area found/sprayed %</source>
        <translation>Suchfläche: gefunden/besprüht %</translation>
    </message>
    <message>
        <source>Time to search/spray 1 sq km - min</source>
        <translation>Zeit je km² (Suchen/Sprühen) - min</translation>
    </message>
    <message>
        <source>Time taken repositioning - min</source>
        <translation>Zeit für das Umsetzen - min</translation>
    </message>
    <message>
        <source>Total time - min</source>
        <translation>Gesamtzeit - min</translation>
    </message>
    <message>
        <source>Patch density - no/sq km</source>
        <translation>Befallsdichte - Anzahl/km²</translation>
    </message>
    <message>
        <source>Pesticide required - l</source>
        <translation>Benötigtes Pestizid - l</translation>
    </message>
    <message>
        <source>Strip swept</source>
        <translation>Streifen abgesucht</translation>
    </message>
    <message>
        <source>Missed though seen</source>
        <translation>Gesehen, doch verfehlt</translation>
    </message>
    <message>
        <source>Missed never seen</source>
        <translation>Nie gesehen, verfehlt</translation>
    </message>
</context>
<context>
    <name>vornell::FootScreen</name>
    <message>
        <source>L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show All</source>
        <translation type="unfinished">Alle zeigen</translation>
    </message>
    <message>
        <source>Search Ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ShowAll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Ended Click Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vornell::KeptColumns</name>
    <message>
        <source>Run</source>
        <translation>Lauf</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Trainee</source>
        <translation>Teilnehmer</translation>
    </message>
    <message>
        <source>Field code</source>
        <translation>Feldcode</translation>
    </message>
    <message>
        <source>Organisation</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Dedicated sprayer</source>
        <translation>Eigener Sprüher</translation>
    </message>
    <message>
        <source>Sight - m</source>
        <translation>Sicht - m</translation>
    </message>
    <message>
        <source>Strip reached %</source>
        <translation>Streifen erreicht %</translation>
    </message>
    <message>
        <source>Strip swept %</source>
        <translation>Streifen abgesucht %</translation>
    </message>
    <message>
        <source>Missed though seen</source>
        <translation>Gesehen, doch verfehlt</translation>
    </message>
    <message>
        <source>Missed never seen</source>
        <translation>Nie gesehen, verfehlt</translation>
    </message>
    <message>
        <source>Typical crew found %</source>
        <translation>Typisches Team gefunden %</translation>
    </message>
    <message>
        <source>Perfect crew found %</source>
        <translation>Perfektes Team gefunden %</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Erkennung</translation>
    </message>
    <message>
        <source>In sight, not noticed</source>
        <translation>In Sicht, nicht bemerkt</translation>
    </message>
</context>
<context>
    <name>vornell::Moments</name>
    <message>
        <source>vehicle %1</source>
        <translation>Fahrzeug %1</translation>
    </message>
    <message>
        <source>searcher %1</source>
        <translation>Sucher %1</translation>
    </message>
    <message>
        <source>vehicles</source>
        <translation>Fahrzeuge</translation>
    </message>
    <message>
        <source>searchers</source>
        <translation>Sucher</translation>
    </message>
    <message>
        <source>%1 %2 found patch %3</source>
        <translation>%1 %2 fand Befallsstelle %3</translation>
    </message>
    <message>
        <source>%1 patch %2 found</source>
        <translation>%1 Befallsstelle %2 gefunden</translation>
    </message>
    <message>
        <source>%1 %2 saw patch %3, in sight to %4; %5</source>
        <translation>%1 %2: Befallsstelle %3 gesehen, in Sicht bis %4; %5</translation>
    </message>
    <message>
        <source>%1 a gap opened in the strip, %2 m nobody saw; closed at %3</source>
        <translation>%1 eine Lücke im Streifen, %2 m, die niemand sah; geschlossen um %3</translation>
    </message>
    <message>
        <source>%1 the line realigned</source>
        <translation>%1 die Linie richtete sich neu aus</translation>
    </message>
    <message>
        <source>%1 the line halted, to %2</source>
        <translation>%1 die Linie hielt an, bis %2</translation>
    </message>
    <message>
        <source>Spray checked while busy</source>
        <translation>Sprühen angekreuzt, als beschäftigt</translation>
    </message>
    <message>
        <source>left sight during the look-out</source>
        <translation>verließ die Sicht beim Ausschauen</translation>
    </message>
    <message>
        <source>Spray checked too late</source>
        <translation>Sprühen zu spät angekreuzt</translation>
    </message>
    <message>
        <source>Spray never checked</source>
        <translation>Sprühen nie angekreuzt</translation>
    </message>
    <message>
        <source>%1 end of the run</source>
        <translation>%1 Ende des Laufs</translation>
    </message>
</context>
<context>
    <name>vornell::NewRun</name>
    <message>
        <source>New run</source>
        <translation>Neuer Lauf</translation>
    </message>
    <message>
        <source>Start the next run from the title screen: on the same field (the same field code), or on a new field.</source>
        <translation>Den nächsten Lauf vom Titelbildschirm aus beginnen: auf demselben Feld (mit demselben Feldcode) oder auf einem neuen Feld.</translation>
    </message>
    <message>
        <source>Same field</source>
        <translation>Gleiches Feld</translation>
    </message>
    <message>
        <source>New field</source>
        <translation>Neues Feld</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>vornell::OperationScreen</name>
    <message>
        <source>Operate Dedicated sprayer-searchers move.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operate Dedicated sprayer Seachers halt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operate - All spray - move when not spraying.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operate All spray Halt while spraying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle search and spray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sight squares</source>
        <translation>Sichtquadrate</translation>
    </message>
    <message>
        <source>Outlines each sight square: a patch shows only while it lies in one. The results note that it was used.</source>
        <translation>Umrandet jedes Sichtquadrat: Eine Befallsstelle ist nur zu sehen, solange sie in einem liegt. Die Ergebnisse vermerken, dass dies genutzt wurde.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stops the clock until Resume</source>
        <translation>Hält die Uhr an bis „Weiter“</translation>
    </message>
    <message>
        <source>The clock at half its own pace</source>
        <translation>Die Uhr mit halbem Tempo</translation>
    </message>
    <message>
        <source>The clock at its own pace</source>
        <translation>Die Uhr in ihrem eigenen Tempo</translation>
    </message>
    <message>
        <source>The clock %1 times as fast</source>
        <translation>Die Uhr %1-mal so schnell</translation>
    </message>
    <message>
        <source>Shift+</source>
        <translation>Umschalt+</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Alt+</source>
        <translation>Alt+</translation>
    </message>
    <message>
        <source>Ahead</source>
        <translation>Geradeaus</translation>
    </message>
    <message>
        <source>Ctrl+</source>
        <translation>Strg+</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Ctrl+Shift+</source>
        <translation>Strg+Umschalt+</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Stehen bleiben</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Alle zeigen</translation>
    </message>
    <message>
        <source>P or the space bar</source>
        <translation>P oder die Leertaste</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>vornell::Organisation</name>
    <message>
        <source>Dedicated sprayer, searchers move on</source>
        <translation>Eigener Sprüher, die Sucher gehen weiter</translation>
    </message>
    <message>
        <source>Dedicated sprayer, searchers halt</source>
        <translation>Eigener Sprüher, die Sucher halten an</translation>
    </message>
    <message>
        <source>All spray, the line moves on</source>
        <translation>Alle sprühen, die Linie geht weiter</translation>
    </message>
    <message>
        <source>All spray, the line halts</source>
        <translation>Alle sprühen, die Linie hält an</translation>
    </message>
    <message>
        <source>Vehicles</source>
        <translation>Fahrzeuge</translation>
    </message>
    <message>
        <source>Four on foot, all spray, the line halts</source>
        <translation>Vier zu Fuß, alle sprühen, die Linie hält an</translation>
    </message>
    <message>
        <source>4, all spray, halt</source>
        <translation>4, alle sprühen, halten</translation>
    </message>
    <message>
        <source>Four on foot, all spray, the line moves on</source>
        <translation>Vier zu Fuß, alle sprühen, die Linie geht weiter</translation>
    </message>
    <message>
        <source>4, all spray, move on</source>
        <translation>4, alle sprühen, weiter</translation>
    </message>
    <message>
        <source>Four on foot, dedicated sprayer, searchers halt</source>
        <translation>Vier zu Fuß, eigener Sprüher, die Sucher halten an</translation>
    </message>
    <message>
        <source>4, sprayer, halt</source>
        <translation>4, Sprüher, halten</translation>
    </message>
    <message>
        <source>Four on foot, dedicated sprayer, searchers move on</source>
        <translation>Vier zu Fuß, eigener Sprüher, die Sucher gehen weiter</translation>
    </message>
    <message>
        <source>4, sprayer, move on</source>
        <translation>4, Sprüher, weiter</translation>
    </message>
    <message>
        <source>Five on foot, all spray, the line halts</source>
        <translation>Fünf zu Fuß, alle sprühen, die Linie hält an</translation>
    </message>
    <message>
        <source>5, all spray, halt</source>
        <translation>5, alle sprühen, halten</translation>
    </message>
    <message>
        <source>Five on foot, all spray, the line moves on</source>
        <translation>Fünf zu Fuß, alle sprühen, die Linie geht weiter</translation>
    </message>
    <message>
        <source>5, all spray, move on</source>
        <translation>5, alle sprühen, weiter</translation>
    </message>
    <message>
        <source>Five on foot, dedicated sprayer, searchers halt</source>
        <translation>Fünf zu Fuß, eigener Sprüher, die Sucher halten an</translation>
    </message>
    <message>
        <source>5, sprayer, halt</source>
        <translation>5, Sprüher, halten</translation>
    </message>
    <message>
        <source>Five on foot, dedicated sprayer, searchers move on</source>
        <translation>Fünf zu Fuß, eigener Sprüher, die Sucher gehen weiter</translation>
    </message>
    <message>
        <source>5, sprayer, move on</source>
        <translation>5, Sprüher, weiter</translation>
    </message>
    <message>
        <source>Six on foot, all spray, the line halts</source>
        <translation>Sechs zu Fuß, alle sprühen, die Linie hält an</translation>
    </message>
    <message>
        <source>6, all spray, halt</source>
        <translation>6, alle sprühen, halten</translation>
    </message>
    <message>
        <source>Six on foot, all spray, the line moves on</source>
        <translation>Sechs zu Fuß, alle sprühen, die Linie geht weiter</translation>
    </message>
    <message>
        <source>6, all spray, move on</source>
        <translation>6, alle sprühen, weiter</translation>
    </message>
    <message>
        <source>Six on foot, dedicated sprayer, searchers halt</source>
        <translation>Sechs zu Fuß, eigener Sprüher, die Sucher halten an</translation>
    </message>
    <message>
        <source>6, sprayer, halt</source>
        <translation>6, Sprüher, halten</translation>
    </message>
    <message>
        <source>Six on foot, dedicated sprayer, searchers move on</source>
        <translation>Sechs zu Fuß, eigener Sprüher, die Sucher gehen weiter</translation>
    </message>
    <message>
        <source>6, sprayer, move on</source>
        <translation>6, Sprüher, weiter</translation>
    </message>
    <message>
        <source>One vehicle</source>
        <translation>Ein Fahrzeug</translation>
    </message>
    <message>
        <source>1 vehicle</source>
        <translation>1 Fahrzeug</translation>
    </message>
    <message>
        <source>Two vehicles</source>
        <translation>Zwei Fahrzeuge</translation>
    </message>
    <message>
        <source>2 vehicles</source>
        <translation>2 Fahrzeuge</translation>
    </message>
    <message>
        <source>%1; no team chosen</source>
        <translation>%1; kein Team gewählt</translation>
    </message>
    <message>
        <source>%1; team of %2</source>
        <translation>%1; Team aus %2</translation>
    </message>
</context>
<context>
    <name>vornell::Planner</name>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>Planer</translation>
    </message>
    <message>
        <source>Run study</source>
        <translation>Studie starten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No study played yet</source>
        <translation>Noch keine Studie gespielt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Runs CSV...</source>
        <translation>Läufe als CSV...</translation>
    </message>
    <message>
        <source>Summary CSV...</source>
        <translation>Übersicht als CSV...</translation>
    </message>
    <message>
        <source>Charts (PNG, PDF)...</source>
        <translation>Diagramme (PNG, PDF)...</translation>
    </message>
    <message>
        <source>Charts show the</source>
        <translation>Diagramme zeigen das</translation>
    </message>
    <message>
        <source>typical crew</source>
        <translation>typische Team</translation>
    </message>
    <message>
        <source>perfect crew</source>
        <translation>perfekte Team</translation>
    </message>
    <message>
        <source>Sweep width W in the field (m)</source>
        <translation>Suchbreite W im Feld (m)</translation>
    </message>
    <message>
        <source>Sight</source>
        <translation>Sicht</translation>
    </message>
    <message>
        <source>Show this session&apos;s runs</source>
        <translation>Läufe dieser Sitzung zeigen</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Zoom zurücksetzen</translation>
    </message>
    <message>
        <source>Drag a rectangle on a chart to zoom in on it</source>
        <translation>Ziehen Sie ein Rechteck auf einem Diagramm, um hineinzuzoomen</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Felder</translation>
    </message>
    <message>
        <source>%1 runs: a large study, whose runs&apos; rows are kept in a temporary file of %2 as they finish, not in memory</source>
        <translation>%1 Läufe: eine große Studie; die Zeilen ihrer Läufe kommen, sobald sie fertig sind, in eine temporäre Datei in %2, nicht in den Speicher</translation>
    </message>
    <message>
        <source>%1 runs</source>
        <translation>%1 Läufe</translation>
    </message>
    <message>
        <source>every sight</source>
        <translation>jede Sicht</translation>
    </message>
    <message>
        <source>Field  Code</source>
        <translation> Feld  Code</translation>
    </message>
    <message>
        <source>  (the master&apos;s own field)</source>
        <translation>  (das eigene Feld des Hauptcodes)</translation>
    </message>
    <message>
        <source>%v of %m runs</source>
        <translation>%v von %m Läufen</translation>
    </message>
    <message>
        <source>Cancelling: the runs playing now finish...</source>
        <translation>Wird abgebrochen: die laufenden Läufe werden beendet...</translation>
    </message>
    <message>
        <source>%1 of %2 runs, about %3 left</source>
        <translation>%1 von %2 Läufen, noch etwa %3</translation>
    </message>
    <message>
        <source>%1 of %2 runs</source>
        <translation>%1 von %2 Läufen</translation>
    </message>
    <message>
        <source>Cancelled: %1 of %2 runs kept</source>
        <translation>Abgebrochen: %1 von %2 Läufen behalten</translation>
    </message>
    <message>
        <source>Done: %1 runs in %2</source>
        <translation>Fertig: %1 Läufe in %2</translation>
    </message>
    <message>
        <source>Could not save %1: %2. Nothing was changed; the study is still here to save elsewhere.</source>
        <translation>%1 konnte nicht gespeichert werden: %2. Nichts wurde geändert; die Studie ist noch da und kann anderswo gespeichert werden.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>Gespeichert: %1.</translation>
    </message>
    <message>
        <source>Save the study&apos;s runs</source>
        <translation>Die Läufe der Studie speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>saved %1 · Vornell %2</source>
        <translation>gespeichert %1 · Vornell %2</translation>
    </message>
    <message>
        <source>Saved %1, but not the file beside it that names its study, %2: %3.</source>
        <translation>Gespeichert: %1, aber nicht die Datei daneben, die ihre Studie nennt, %2: %3.</translation>
    </message>
    <message>
        <source>Saved %1 and, naming its study, %2.</source>
        <translation>Gespeichert: %1 und, ihre Studie nennend, %2.</translation>
    </message>
    <message>
        <source>Save the study&apos;s summary</source>
        <translation>Die Übersicht der Studie speichern</translation>
    </message>
    <message>
        <source>PNG image of the chart shown (*.png)</source>
        <translation>PNG-Bild des gezeigten Diagramms (*.png)</translation>
    </message>
    <message>
        <source>PDF document, every chart (*.pdf)</source>
        <translation>PDF-Dokument, alle Diagramme (*.pdf)</translation>
    </message>
    <message>
        <source>Save the charts</source>
        <translation>Die Diagramme speichern</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Erkennung</translation>
    </message>
    <message>
        <source>W = %1 m</source>
        <translation>W = %1 m</translation>
    </message>
    <message>
        <source>%1, W = %2 x sight</source>
        <translation>%1, W = %2 x Sicht</translation>
    </message>
    <message>
        <source>Master field %1 · %2 fields from field %3 · crews %4 · %5</source>
        <translation>Hauptfeld %1 · %2 Felder ab Feld %3 · Teams %4 · %5</translation>
    </message>
</context>
<context>
    <name>vornell::Reference</name>
    <message>
        <source>You</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>Typical crew</source>
        <translation>Typisches Team</translation>
    </message>
    <message>
        <source>Perfect crew</source>
        <translation>Perfektes Team</translation>
    </message>
    <message>
        <source>Strip ground nobody saw</source>
        <translation>Streifenboden, den niemand sah</translation>
    </message>
    <message>
        <source>Strip ground the run never reached</source>
        <translation>Streifenboden, den der Lauf nie erreichte</translation>
    </message>
    <message>
        <source>Ground within someone&apos;s sight</source>
        <translation>Boden in jemandes Sicht</translation>
    </message>
    <message>
        <source>Edges of the strip and its lanes</source>
        <translation>Ränder des Streifens und seiner Bahnen</translation>
    </message>
    <message>
        <source>Each member&apos;s track in its colour</source>
        <translation>Die Spur jedes Mitglieds in seiner Farbe</translation>
    </message>
    <message>
        <source>Where one stood still</source>
        <translation>Wo jemand stillstand</translation>
    </message>
    <message>
        <source>Found inside the strip</source>
        <translation>Im Streifen gefunden</translation>
    </message>
    <message>
        <source>Found outside the strip</source>
        <translation>Außerhalb des Streifens gefunden</translation>
    </message>
    <message>
        <source>Missed though seen, Spray never checked</source>
        <translation>Gesehen, doch verfehlt, Sprühen nie angekreuzt</translation>
    </message>
    <message>
        <source>Missed though seen, Spray checked</source>
        <translation>Gesehen, doch verfehlt, Sprühen angekreuzt</translation>
    </message>
    <message>
        <source>Missed never seen</source>
        <translation>Nie gesehen, verfehlt</translation>
    </message>
    <message>
        <source>Reference crews</source>
        <translation>Vergleichsteams</translation>
    </message>
    <message>
        <source>Your run beside the reference crews&apos;</source>
        <translation>Ihr Lauf neben denen der Vergleichsteams</translation>
    </message>
    <message>
        <source>Field code</source>
        <translation>Feldcode</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nicht eingestellt</translation>
    </message>
    <message>
        <source>%1; sight %2</source>
        <translation>%1; Sicht %2</translation>
    </message>
    <message>
        <source>Both crews play your field with your organisation, team and sight, to the end of your run (or of the strip, if that comes later), acting only through the controls you have and seeing only what you saw. The typical crew is a crew that is paying attention, not an expert. The perfect crew is a greedy attentive crew under the screens&apos; rules, not a proven best.</source>
        <translation>Beide Teams spielen Ihr Feld mit Ihrer Organisation, Ihrem Team und Ihrer Sicht bis zum Ende Ihres Laufs (oder des Streifens, falls das später kommt). Sie handeln nur über die Bedienelemente, die Sie haben, und sehen nur, was Sie sahen. Das typische Team ist ein aufmerksames Team, kein Fachteam. Das perfekte Team ist ein gieriges, aufmerksames Team nach den Regeln der Bildschirme, kein erwiesenes Optimum.</translation>
    </message>
    <message>
        <source>You</source>
        <comment>the table&apos;s narrow column</comment>
        <translation>Sie</translation>
    </message>
    <message>
        <source>Typical crew</source>
        <comment>the table&apos;s narrow column</comment>
        <translation>Typisch</translation>
    </message>
    <message>
        <source>Perfect crew</source>
        <comment>the table&apos;s narrow column</comment>
        <translation>Perfekt</translation>
    </message>
</context>
<context>
    <name>vornell::ReplayWindow</name>
    <message>
        <source>Replay</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>The run&apos;s ticks: drag to see any one of them</source>
        <translation>Die Takte des Laufs: ziehen, um einen beliebigen zu sehen</translation>
    </message>
    <message>
        <source>A tick back</source>
        <translation>Ein Takt zurück</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>A tick forward</source>
        <translation>Ein Takt vor</translation>
    </message>
    <message>
        <source>Try again from here</source>
        <translation>Ab hier neu versuchen</translation>
    </message>
    <message>
        <source>Opens the operation screen as it stood at this tick: the run goes on from here as a run of its own</source>
        <translation>Öffnet den Einsatzbildschirm, wie er bei diesem Takt stand: Der Lauf geht von hier als eigener Lauf weiter</translation>
    </message>
    <message>
        <source>Perfect crew from here</source>
        <translation>Perfektes Team ab hier</translation>
    </message>
    <message>
        <source>The perfect crew takes the run over at this tick and plays it to the end: its track is drawn on the map in orange</source>
        <translation>Das perfekte Team übernimmt den Lauf bei diesem Takt und spielt ihn zu Ende: Seine Spur wird orange auf der Karte gezeichnet</translation>
    </message>
    <message>
        <source>Key moments</source>
        <translation>Schlüsselmomente</translation>
    </message>
    <message>
        <source>Misses only</source>
        <translation>Nur verfehlte</translation>
    </message>
    <message>
        <source>Lists only the patches seen and never sprayed</source>
        <translation>Zeigt nur die Befallsstellen, die gesehen und nie besprüht wurden</translation>
    </message>
    <message>
        <source>Replay of %1</source>
        <translation>Wiedergabe von %1</translation>
    </message>
    <message>
        <source>Tick %1 of %2, clock %3</source>
        <translation>Takt %1 von %2, Uhr %3</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>From %1 on you found %2 of the %3 strip patches still to find; the perfect crew %4 of %5 (orange on the map and the timeline).</source>
        <translation>Ab %1 fanden Sie %2 der %3 noch zu findenden Befallsstellen des Streifens; das perfekte Team %4 von %5 (orange auf der Karte und der Zeitleiste).</translation>
    </message>
</context>
<context>
    <name>vornell::Report</name>
    <message>
        <source>Vornell search record, field %1, run %2</source>
        <translation>Vornell-Suchprotokoll, Feld %1, Lauf %2</translation>
    </message>
    <message>
        <source>the PDF writer could not start the page</source>
        <translation>der PDF-Schreiber konnte die Seite nicht beginnen</translation>
    </message>
    <message>
        <source>Vornell search record</source>
        <translation>Vornell-Suchprotokoll</translation>
    </message>
    <message>
        <source>Trainee</source>
        <translation>Teilnehmer</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Lauf</translation>
    </message>
    <message>
        <source>%1, finished %2</source>
        <translation>%1, beendet am %2</translation>
    </message>
    <message>
        <source>Report made</source>
        <translation>Bericht erstellt</translation>
    </message>
    <message>
        <source>Field code</source>
        <translation>Feldcode</translation>
    </message>
    <message>
        <source>Organisation</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>Sight</source>
        <translation>Sicht</translation>
    </message>
    <message>
        <source>Aids used</source>
        <translation>Genutzte Hilfen</translation>
    </message>
    <message>
        <source>Strip reached %</source>
        <translation>Streifen erreicht %</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>This run</source>
        <translation>Dieser Lauf</translation>
    </message>
    <message>
        <source>Typical crew</source>
        <translation>Typisches Team</translation>
    </message>
    <message>
        <source>Perfect crew</source>
        <translation>Perfektes Team</translation>
    </message>
    <message>
        <source>not compared</source>
        <translation>nicht verglichen</translation>
    </message>
    <message>
        <source>Debrief</source>
        <translation>Auswertung</translation>
    </message>
    <message>
        <source>the PDF writer could not finish the page</source>
        <translation>der PDF-Schreiber konnte die Seite nicht abschließen</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Erkennung</translation>
    </message>
</context>
<context>
    <name>vornell::Result5</name>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Area searched - ha</source>
        <translation>Abgesuchte Fläche - ha</translation>
    </message>
    <message>
        <source>Number of patches in searched area</source>
        <translation>Befallsstellen in der Suchfläche</translation>
    </message>
    <message>
        <source>Time taken - min</source>
        <translation>Benötigte Zeit - min</translation>
    </message>
    <message>
        <source>Patches found/sprayed</source>
        <translation>Befallsstellen gefunden/besprüht</translation>
    </message>
    <message>
        <source>Patches sprayed outside search strip</source>
        <translation>Außerhalb des Streifens besprüht</translation>
    </message>
    <message>
        <source>Patches in search area found/sprayed %</source>
        <translation>Suchfläche: gefunden/besprüht %</translation>
    </message>
    <message>
        <source>  Time to search/spray 1 sq km - min</source>
        <translation>Zeit je km² (Suchen/Sprühen) - min</translation>
    </message>
    <message>
        <source>Time taken  repositioning  -  min</source>
        <translation>Zeit für das Umsetzen - min</translation>
    </message>
    <message>
        <source>Total time - min</source>
        <translation>Gesamtzeit - min</translation>
    </message>
    <message>
        <source>     Patch density   - no/sq km</source>
        <translation>Befallsdichte - Anzahl/km²</translation>
    </message>
    <message>
        <source>Pesticide required - l</source>
        <translation>Benötigtes Pestizid - l</translation>
    </message>
    <message>
        <source>Field code</source>
        <translation>Feldcode</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Debrief</source>
        <translation>Auswertung</translation>
    </message>
    <message>
        <source>New run</source>
        <translation>Neuer Lauf</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Läufe</translation>
    </message>
    <message>
        <source>Save report...</source>
        <translation>PDF-Bericht...</translation>
    </message>
    <message>
        <source>Save CSV...</source>
        <translation>Als CSV...</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Save run...</source>
        <translation>Lauf sichern...</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>Your run beside two reference crews on the same field</source>
        <translation>Ihr Lauf neben zwei Vergleichsteams auf demselben Feld</translation>
    </message>
</context>
<context>
    <name>vornell::RunRecord</name>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nicht eingestellt</translation>
    </message>
    <message>
        <source>%1; sight %2</source>
        <translation>%1; Sicht %2</translation>
    </message>
</context>
<context>
    <name>vornell::RunsModel</name>
    <message>
        <source>Run</source>
        <translation>Lauf</translation>
    </message>
    <message>
        <source>The run&apos;s number in this session</source>
        <translation>Die Nummer des Laufs in dieser Sitzung</translation>
    </message>
    <message>
        <source>Field
code</source>
        <translation>Feld-
code</translation>
    </message>
    <message>
        <source>The field code the run played</source>
        <translation>Der Feldcode, den der Lauf spielte</translation>
    </message>
    <message>
        <source>Organisation</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>How the search was organised</source>
        <translation>Wie die Suche organisiert war</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Persons on foot, or vehicles</source>
        <translation>Personen zu Fuß oder Fahrzeuge</translation>
    </message>
    <message>
        <source>Sight
m</source>
        <translation>Sicht
m</translation>
    </message>
    <message>
        <source>Sight distance - m</source>
        <translation>Sichtweite - m</translation>
    </message>
    <message>
        <source>Strip
reached %</source>
        <translation>Streifen
erreicht %</translation>
    </message>
    <message>
        <source>Strip reached %: how far along the strip the run came; below 100 it ended short, and its time per sq km and total time are too low</source>
        <translation>Streifen erreicht %: wie weit der Lauf den Streifen entlang kam; unter 100 endete er vorzeitig, und seine Zeit je km² und seine Gesamtzeit sind zu niedrig</translation>
    </message>
    <message>
        <source>Area
ha</source>
        <translation>Fläche
ha</translation>
    </message>
    <message>
        <source>Area searched - ha</source>
        <translation>Abgesuchte Fläche - ha</translation>
    </message>
    <message>
        <source>Patches</source>
        <translation>Stellen</translation>
    </message>
    <message>
        <source>Number of patches in searched area</source>
        <translation>Befallsstellen in der Suchfläche</translation>
    </message>
    <message>
        <source>Time
min</source>
        <translation>Zeit
min</translation>
    </message>
    <message>
        <source>Time taken - min</source>
        <translation>Benötigte Zeit - min</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Gefunden</translation>
    </message>
    <message>
        <source>Patches found/sprayed</source>
        <translation>Befallsstellen gefunden/besprüht</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Außerhalb</translation>
    </message>
    <message>
        <source>Patches sprayed outside search strip</source>
        <translation>Außerhalb des Streifens besprüht</translation>
    </message>
    <message>
        <source>Found
%</source>
        <translation>Gefunden
%</translation>
    </message>
    <message>
        <source>Patches in search area found/sprayed %</source>
        <translation>Suchfläche: gefunden/besprüht %</translation>
    </message>
    <message>
        <source>Min per
km²</source>
        <translation>Min je
km²</translation>
    </message>
    <message>
        <source>Time to search/spray 1 sq km - min</source>
        <translation>Zeit je km² (Suchen/Sprühen) - min</translation>
    </message>
    <message>
        <source>Repos.
min</source>
        <translation>Umsetzen
min</translation>
    </message>
    <message>
        <source>Time taken repositioning - min</source>
        <translation>Zeit für das Umsetzen - min</translation>
    </message>
    <message>
        <source>Total
min</source>
        <translation>Gesamt
min</translation>
    </message>
    <message>
        <source>Total time - min</source>
        <translation>Gesamtzeit - min</translation>
    </message>
    <message>
        <source>Density
per km²</source>
        <translation>Dichte
je km²</translation>
    </message>
    <message>
        <source>Patch density - no/sq km</source>
        <translation>Befallsdichte - Anzahl/km²</translation>
    </message>
    <message>
        <source>Pesticide
l</source>
        <translation>Pestizid
l</translation>
    </message>
    <message>
        <source>Pesticide required - l</source>
        <translation>Benötigtes Pestizid - l</translation>
    </message>
    <message>
        <source>Strip
swept</source>
        <translation>Streifen
abgesucht</translation>
    </message>
    <message>
        <source>Debrief: share of the strip swept</source>
        <translation>Auswertung: abgesuchter Anteil des Streifens</translation>
    </message>
    <message>
        <source>Missed
seen</source>
        <translation>Verfehlt
gesehen</translation>
    </message>
    <message>
        <source>Debrief: strip patches missed though seen</source>
        <translation>Auswertung: Befallsstellen des Streifens, gesehen, doch verfehlt</translation>
    </message>
    <message>
        <source>Missed
unseen</source>
        <translation>Verfehlt
ungesehen</translation>
    </message>
    <message>
        <source>Debrief: strip patches missed never seen</source>
        <translation>Auswertung: Befallsstellen des Streifens, nie gesehen, verfehlt</translation>
    </message>
    <message>
        <source>Typical
crew %</source>
        <translation>Typisches
Team %</translation>
    </message>
    <message>
        <source>The typical reference crew&apos;s share of the strip&apos;s patches found</source>
        <translation>Der Anteil der Befallsstellen des Streifens, den das typische Vergleichsteam fand</translation>
    </message>
    <message>
        <source>Perfect
crew %</source>
        <translation>Perfektes
Team %</translation>
    </message>
    <message>
        <source>The perfect reference crew&apos;s share of the strip&apos;s patches found</source>
        <translation>Der Anteil der Befallsstellen des Streifens, den das perfekte Vergleichsteam fand</translation>
    </message>
    <message>
        <source>Tried again
from</source>
        <translation>Erneut versucht
ab</translation>
    </message>
    <message>
        <source>A run tried again from a moment of an earlier one: when, and which</source>
        <translation>Ein Lauf, erneut versucht ab einem Moment eines früheren: wann und welcher</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Run %1 ended at %2 % of the strip: its time per sq km and total time are too low</source>
        <translation>Lauf %1 endete bei %2 % des Streifens: Seine Zeit je km² und seine Gesamtzeit sind zu niedrig</translation>
    </message>
</context>
<context>
    <name>vornell::RunsWindow</name>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Runs this session</source>
        <translation>Läufe dieser Sitzung</translation>
    </message>
    <message>
        <source>Adds the kept runs selected (every one when none is selected) to a CSV file of your choosing</source>
        <translation>Fügt die ausgewählten aufbewahrten Läufe (alle, wenn keiner ausgewählt ist) einer CSV-Datei Ihrer Wahl hinzu</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Replays the run selected above (the last run of this session when none is selected)</source>
        <translation>Spielt den oben ausgewählten Lauf erneut ab (den letzten Lauf dieser Sitzung, wenn keiner ausgewählt ist)</translation>
    </message>
    <message>
        <source>Open run...</source>
        <translation>Lauf öffnen...</translation>
    </message>
    <message>
        <source>Replays a run saved with Save run...</source>
        <translation>Spielt einen mit „Lauf sichern...“ gespeicherten Lauf erneut ab</translation>
    </message>
    <message>
        <source>Saved to
a file</source>
        <translation>In Datei
gespeichert</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no, only kept here</source>
        <translation>nein, nur hier aufbewahrt</translation>
    </message>
    <message>
        <source>Every run kept on this computer, earlier days&apos; too: %1</source>
        <translation>Alle auf diesem Computer aufbewahrten Läufe, auch von früheren Tagen: %1</translation>
    </message>
    <message>
        <source>; %1 never saved to a file of your choosing (Export... saves them)</source>
        <translation>; %1 nie in eine Datei Ihrer Wahl gespeichert (Exportieren... speichert sie)</translation>
    </message>
    <message>
        <source>The kept runs could not be read: %1</source>
        <translation>Die aufbewahrten Läufe konnten nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>vornell::SaveProblem</name>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>der Ordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>another Vornell holds its lock</source>
        <translation>ein anderes Vornell hält ihre Sperre</translation>
    </message>
    <message>
        <source>it does not start with the runs&apos; header</source>
        <translation>sie beginnt nicht mit der Kopfzeile der Läufe</translation>
    </message>
    <message>
        <source>no file was named</source>
        <translation>es wurde keine Datei genannt</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>the file took only part of the text</source>
        <translation>die Datei nahm nur einen Teil des Textes auf</translation>
    </message>
</context>
<context>
    <name>vornell::Select3</name>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle - click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foot - click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of vehicles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One</source>
        <translation type="unfinished">Eins</translation>
    </message>
    <message>
        <source>Two</source>
        <translation type="unfinished">Zwei</translation>
    </message>
    <message>
        <source>Max distance patch visible - m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spacing between searchers or vehicles twice the max distance from which a patch can be seen. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number in team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four</source>
        <translation type="unfinished">Vier</translation>
    </message>
    <message>
        <source>Five</source>
        <translation type="unfinished">Fünf</translation>
    </message>
    <message>
        <source>Six</source>
        <translation type="unfinished">Sechs</translation>
    </message>
    <message>
        <source>Click for dedicated sprayer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of searchers.If no dedicated sprayer searchers also treat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All searchers may halt while a patch is being sprayed or they may continue searching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searchers halt - Click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searchers continue - Click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of searchers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag the slider&apos;s thumb to set the sight</source>
        <translation>Ziehen Sie den Regler, um die Sicht einzustellen</translation>
    </message>
    <message>
        <source>Sight: %1 m</source>
        <translation>Sicht: %1 m</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation type="unfinished">Erkennung</translation>
    </message>
    <message>
        <source>Sure (the rules)</source>
        <translation type="unfinished">Sicher (die Regeln)</translation>
    </message>
    <message>
        <source>Field: easy targets</source>
        <translation type="unfinished">Feld: leichte Ziele</translation>
    </message>
    <message>
        <source>Field: average</source>
        <translation type="unfinished">Feld: mittel</translation>
    </message>
    <message>
        <source>Field: hard targets</source>
        <translation type="unfinished">Feld: schwere Ziele</translation>
    </message>
    <message>
        <source>Sure: a patch shows the moment it lies in a sight square, as the rules have it. Field: it shows once noticed, by a chance that falls with distance, as field trials find such targets.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vornell::Session</name>
    <message>
        <source>Could not save %1: %2.

Nothing in that file has changed. The runs of this session are kept: save again, to another file or folder if need be.</source>
        <translation>%1 konnte nicht gespeichert werden: %2.

An dieser Datei hat sich nichts geändert. Die Läufe dieser Sitzung sind aufbewahrt: Speichern Sie erneut, nötigenfalls in eine andere Datei oder einen anderen Ordner.</translation>
    </message>
    <message>
        <source>No replay</source>
        <translation>Keine Wiedergabe</translation>
    </message>
    <message>
        <source>The run cannot be replayed: %1.</source>
        <translation>Der Lauf kann nicht wiedergegeben werden: %1.</translation>
    </message>
    <message>
        <source>run %1</source>
        <translation>Lauf %1</translation>
    </message>
    <message>
        <source>No script is kept for that run: it was kept by an earlier Vornell, which kept none.</source>
        <translation>Für diesen Lauf ist kein Skript aufbewahrt: Ein früheres Vornell hat ihn aufbewahrt, und es bewahrte keine auf.</translation>
    </message>
    <message>
        <source>The script kept for that run cannot be read: %1.</source>
        <translation>Das für diesen Lauf aufbewahrte Skript kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>kept run %1 of %2</source>
        <translation>aufbewahrter Lauf %1 von %2</translation>
    </message>
    <message>
        <source>Open run</source>
        <translation>Lauf öffnen</translation>
    </message>
    <message>
        <source>Vornell runs (*.json);;All files (*)</source>
        <translation>Vornell-Läufe (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Not opened</source>
        <translation>Nicht geöffnet</translation>
    </message>
    <message>
        <source>Run %1: %2</source>
        <translation>Lauf %1: %2</translation>
    </message>
    <message>
        <source>Run %1 could not be kept on this computer (%2): save it to a file.</source>
        <translation>Lauf %1 konnte auf diesem Computer nicht aufbewahrt werden (%2): Speichern Sie ihn in eine Datei.</translation>
    </message>
    <message>
        <source>Trainee&apos;s name</source>
        <translation>Name des Teilnehmers</translation>
    </message>
    <message>
        <source>Name for the record (may be left empty):</source>
        <translation>Name für das Protokoll (darf leer bleiben):</translation>
    </message>
    <message>
        <source>Save CSV (rows are added to an existing file)</source>
        <translation>CSV speichern (Zeilen werden einer vorhandenen Datei angefügt)</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Save run</source>
        <translation>Lauf sichern</translation>
    </message>
    <message>
        <source>Vornell runs (*.json)</source>
        <translation>Vornell-Läufe (*.json)</translation>
    </message>
    <message>
        <source>Not saved: %1: %2.</source>
        <translation>Nicht gespeichert: %1: %2.</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Nicht gespeichert</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Gespeichert: %1</translation>
    </message>
    <message>
        <source>Saved %1 &lt;a href=&quot;%2&quot;&gt;Open folder&lt;/a&gt;</source>
        <translation>Gespeichert: %1 &lt;a href=&quot;%2&quot;&gt;Ordner öffnen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Nothing added</source>
        <translation>Nichts hinzugefügt</translation>
    </message>
    <message>
        <source>%1 already holds every run of this session; nothing was added.</source>
        <translation>%1 enthält schon alle Läufe dieser Sitzung; es wurde nichts hinzugefügt.</translation>
    </message>
    <message>
        <source>it holds runs saved by an earlier Vornell, whose columns differ, so no rows were added to it: save this session&apos;s runs to a new file</source>
        <translation>sie enthält Läufe, die ein früheres Vornell mit anderen Spalten gespeichert hat, daher wurden ihr keine Zeilen angefügt: Speichern Sie die Läufe dieser Sitzung in eine neue Datei</translation>
    </message>
    <message>
        <source>it is not a file of Vornell runs (its first line is not their header), so no rows were added to it</source>
        <translation>sie ist keine Datei mit Vornell-Läufen (ihre erste Zeile ist nicht deren Kopfzeile), daher wurden ihr keine Zeilen angefügt</translation>
    </message>
</context>
<context>
    <name>vornell::ShortRun</name>
    <message>
        <source>Run ended at %1 % of the strip, so “Time to search/spray 1 sq km” and “Total time” are too low: they set the whole strip&apos;s area against the time of the part searched.</source>
        <translation>Der Lauf endete bei %1 % des Streifens, daher sind „Zeit je km² (Suchen/Sprühen)“ und „Gesamtzeit“ zu niedrig: Sie setzen die Fläche des ganzen Streifens ins Verhältnis zur Zeit des abgesuchten Teils.</translation>
    </message>
    <message>
        <source> Estimate, had the rest gone at the same pace: %1 min to search/spray 1 sq km.</source>
        <translation> Schätzung, wäre der Rest im selben Tempo verlaufen: %1 min je km².</translation>
    </message>
</context>
<context>
    <name>vornell::SprayerDisplays</name>
    <message>
        <source>Sprayer moving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halt</source>
        <translation type="unfinished">Halten</translation>
    </message>
    <message>
        <source>Sprayer spraying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spray</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vornell::Study</name>
    <message>
        <source>perfect</source>
        <translation>perfekt</translation>
    </message>
    <message>
        <source>typical</source>
        <translation>typisch</translation>
    </message>
</context>
<context>
    <name>vornell::StudyCharts</name>
    <message>
        <source>%1, %2 m, %3 crew, %4 runs</source>
        <translation>%1, %2 m, Team %3, %4 Läufe</translation>
    </message>
    <message>
        <source>This session&apos;s runs, ended short</source>
        <translation>Läufe dieser Sitzung, vorzeitig beendet</translation>
    </message>
    <message>
        <source>This session&apos;s runs</source>
        <translation>Läufe dieser Sitzung</translation>
    </message>
    <message>
        <source>
ended at %1 % of the strip: its times per km² are too low</source>
        <translation>
endete bei %1 % des Streifens: Seine Zeiten je km² sind zu niedrig</translation>
    </message>
    <message>
        <source>Found and time</source>
        <translation>Gefunden und Zeit</translation>
    </message>
    <message>
        <source>Pesticide and person-hours</source>
        <translation>Pestizid und Personenstunden</translation>
    </message>
    <message>
        <source>Spacing: field and simulation</source>
        <translation>Abstand: Feld und Simulation</translation>
    </message>
    <message>
        <source>The class&apos;s field (field 1)</source>
        <translation>Das Feld der Klasse (Feld 1)</translation>
    </message>
    <message>
        <source>Field 1 (the class&apos;s field): %1, %2 m, %3 crew
%4 %5, %6 %7</source>
        <translation>Feld 1 (das Feld der Klasse): %1, %2 m, Team %3
%4 %5, %6 %7</translation>
    </message>
    <message>
        <source>Strip patches found against the time a square kilometre takes (%1 crew; labels: team·sight; lines: 10-90 % of the fields)</source>
        <translation>Gefundene Befallsstellen des Streifens gegen die Zeit je Quadratkilometer (Team %1; Beschriftung: Anzahl·Sicht; Linien: 10–90 % der Felder)</translation>
    </message>
    <message>
        <source>
found %1 % (10-90 %: %2-%3)
%4 min/km² (%5-%6)</source>
        <translation>
gefunden %1 % (10–90 %: %2–%3)
%4 min/km² (%5–%6)</translation>
    </message>
    <message>
        <source>Efficient frontier</source>
        <translation>Effizienzgrenze</translation>
    </message>
    <message>
        <source>Total time per km², repositioning included (min)</source>
        <translation>Gesamtzeit je km², mit Umsetzen (min)</translation>
    </message>
    <message>
        <source>Strip patches found (%)</source>
        <translation>Gefundene Befallsstellen im Streifen (%)</translation>
    </message>
    <message>
        <source>Pesticide sprayed and person-hours per square kilometre (%1 crew; labels: team·sight; lines: 10-90 % of the fields)</source>
        <translation>Gesprühtes Pestizid und Personenstunden je Quadratkilometer (Team %1; Beschriftung: Anzahl·Sicht; Linien: 10–90 % der Felder)</translation>
    </message>
    <message>
        <source>
%1 person-hours/km², %2 l/km² sprayed</source>
        <translation>
%1 Personenstunden/km², %2 l/km² gesprüht</translation>
    </message>
    <message>
        <source>Person-hours per km²</source>
        <translation>Personenstunden je km²</translation>
    </message>
    <message>
        <source>Pesticide sprayed per km² (l)</source>
        <translation>Gesprühtes Pestizid je km² (l)</translation>
    </message>
    <message>
        <source>Share found by the line&apos;s spacing: expected in the field (sweep width W = %1 m) against in this simulation (%2 crew)</source>
        <translation>Gefundener Anteil nach dem Abstand der Linie: im Feld erwartet (Suchbreite W = %1 m) gegen diese Simulation (Team %2)</translation>
    </message>
    <message>
        <source>Expected in the field (sweep width W), parallel sweeps</source>
        <translation>Im Feld erwartet (Suchbreite W), parallele Bahnen</translation>
    </message>
    <message>
        <source>Expected in the field (sweep width W), random search</source>
        <translation>Im Feld erwartet (Suchbreite W), Zufallssuche</translation>
    </message>
    <message>
        <source>, in this simulation</source>
        <translation>, in dieser Simulation</translation>
    </message>
    <message>
        <source>
spacing %1 m, found %2 %</source>
        <translation>
Abstand %1 m, gefunden %2 %</translation>
    </message>
    <message>
        <source>Spacing between searchers or vehicles (m)</source>
        <translation>Abstand zwischen Suchern oder Fahrzeugen (m)</translation>
    </message>
    <message>
        <source>Patches found (%)</source>
        <translation>Gefundene Befallsstellen (%)</translation>
    </message>
    <message>
        <source>the image could not be written</source>
        <translation>das Bild konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the PDF could not be started</source>
        <translation>das PDF konnte nicht begonnen werden</translation>
    </message>
    <message>
        <source>Share found by the line&apos;s spacing: expected in the field (%1, sweep width W = %2 x sight) against in this simulation (%3 crew)</source>
        <translation>Gefundener Anteil nach dem Abstand der Linie: im Feld erwartet (%1, Suchbreite W = %2 x Sicht) gegen diese Simulation (Team %3)</translation>
    </message>
</context>
<context>
    <name>vornell::StudyChoices</name>
    <message>
        <source>Fields</source>
        <translation>Felder</translation>
    </message>
    <message>
        <source>Master field code</source>
        <translation>Hauptfeldcode</translation>
    </message>
    <message>
        <source>Organisations</source>
        <translation>Organisationen</translation>
    </message>
    <message>
        <source>On foot</source>
        <translation>Zu Fuß</translation>
    </message>
    <message>
        <source>By vehicle</source>
        <translation>Mit Fahrzeug</translation>
    </message>
    <message>
        <source>Sight distances (m; on foot up to 25)</source>
        <translation>Sichtweiten (m; zu Fuß bis 25)</translation>
    </message>
    <message>
        <source>Crews</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Threads</translation>
    </message>
    <message>
        <source>Type a master field code that can be read.</source>
        <translation>Geben Sie einen lesbaren Hauptfeldcode ein.</translation>
    </message>
    <message>
        <source>Choose a crew.</source>
        <translation>Wählen Sie ein Team.</translation>
    </message>
    <message>
        <source>Choose an organisation and a sight it can have.</source>
        <translation>Wählen Sie eine Organisation und eine Sicht, die sie haben kann.</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>All spray</source>
        <translation>Alle sprühen</translation>
    </message>
    <message>
        <source>Dedicated sprayer</source>
        <translation>Eigener Sprüher</translation>
    </message>
    <message>
        <source>Halt</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weitergehen</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Eins</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Typical</source>
        <translation>Typisch</translation>
    </message>
    <message>
        <source>Perfect</source>
        <translation>Perfekt</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Erkennung</translation>
    </message>
    <message>
        <source>Sure (the rules)</source>
        <translation>Sicher (die Regeln)</translation>
    </message>
    <message>
        <source>Field: easy</source>
        <translation>Feld: leicht</translation>
    </message>
    <message>
        <source>Field: average</source>
        <translation>Feld: mittel</translation>
    </message>
    <message>
        <source>Field: hard</source>
        <translation>Feld: schwer</translation>
    </message>
    <message>
        <source>Choose a detection.</source>
        <translation>Wählen Sie eine Erkennung.</translation>
    </message>
</context>
<context>
    <name>vornell::Title1</name>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After clicking &quot;Next&quot; please wait while the computer generates the problem. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field code</source>
        <translation>Feldcode</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>Planer</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Läufe</translation>
    </message>
    <message>
        <source>Open run...</source>
        <translation>Lauf öffnen...</translation>
    </message>
    <message>
        <source>Replays a run saved with Save run...</source>
        <translation>Spielt einen mit „Lauf sichern...“ gespeicherten Lauf erneut ab</translation>
    </message>
</context>
<context>
    <name>vornell::Vehicle4</name>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ShowAll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Ending - Prepare click Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spray</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vornell::keys</name>
    <message>
        <source>%1: key %2</source>
        <translation>%1: Taste %2</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Eingabe</translation>
    </message>
</context>
<context>
    <name>vornell::operate4AllSpHalt</name>
    <message>
        <source>Spray Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halt</source>
        <translation type="unfinished">Halten</translation>
    </message>
</context>
<context>
    <name>vornell::operate4DedHalt</name>
    <message>
        <source>Stay</source>
        <translation type="unfinished">Stehen bleiben</translation>
    </message>
</context>
<context>
    <name>vornell::operate4DedSch</name>
    <message>
        <source>Stay</source>
        <translation type="unfinished">Stehen bleiben</translation>
    </message>
</context>
</TS>
