# Read by ctest after the unit tests are listed: the unit tests labelled slow, those
# that build every shipped catalogue from data/aircraft.csv and the edge-stress fit of a
# gear of the smallest tire prints the table accepts. A name that no test has is
# passed over without a word, so a test renamed keeps its label only if renamed here too.
set_tests_properties(ShippedCatalogues.RegeneratingGivesTheCommittedBytes
                     ShippedCatalogues.FitResidualsStayWithinTheirBounds
                     StressFit.RotatedFitIsTheSearchOverTurnsAtEachRadius
                     PROPERTIES LABELS slow)
