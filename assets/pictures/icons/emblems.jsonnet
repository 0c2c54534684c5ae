(import 'style.libsonnet').family(import 'emblems.libsonnet')
