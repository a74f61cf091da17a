# Read by ctest after the unit tests are listed: the unit tests labelled slow, each of
# which builds every shipped catalogue from data/aircraft.csv. A name that no test has is
# passed over without a word, so a test renamed keeps its label only if renamed here too.
set_tests_properties(ShippedCatalogues.RegeneratingGivesTheCommittedBytes
                     ShippedCatalogues.FitResidualsStayWithinTheirBounds
                     PROPERTIES LABELS slow)
